import QtQuick
import Norvia

PlaceholderPage {
    screenName: "MaintenanceScreen"
}
