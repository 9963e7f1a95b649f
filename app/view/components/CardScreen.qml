import QtQuick
import Norvia

PlaceholderPage {
    screenName: "CardScreen"
}
