import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ValidationScreen"
}
