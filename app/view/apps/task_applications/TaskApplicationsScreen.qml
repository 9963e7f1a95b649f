import QtQuick
import Norvia

PlaceholderPage {
    screenName: "TaskApplicationsScreen"
}
