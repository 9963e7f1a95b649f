import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ProcessorListScreen"
}
