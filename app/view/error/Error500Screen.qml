import QtQuick
import Norvia

PlaceholderPage {
    screenName: "Error500Screen"
}
