import QtQuick
import Norvia

PlaceholderPage {
    screenName: "SecondDashboardScreen"
}
