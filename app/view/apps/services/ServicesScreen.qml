import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ServicesScreen"
}
