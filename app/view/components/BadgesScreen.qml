import QtQuick
import Norvia

PlaceholderPage {
    screenName: "BadgesScreen"
}
