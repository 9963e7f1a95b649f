import QtQuick
import Norvia

PlaceholderPage {
    screenName: "SpinnersScreen"
}
