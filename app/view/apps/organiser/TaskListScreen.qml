import QtQuick
import Norvia

PlaceholderPage {
    screenName: "TaskListScreen"
}
