import QtQuick
import Norvia

PlaceholderPage {
    screenName: "DashboardScreen"
}
