import QtQuick
import Norvia

PlaceholderPage {
    screenName: "FaqsScreen"
}
