import QtQuick
import Norvia

PlaceholderPage {
    screenName: "BasicElementScreen"
}
