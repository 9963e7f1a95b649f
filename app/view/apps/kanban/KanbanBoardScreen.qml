import QtQuick
import Norvia

PlaceholderPage {
    screenName: "KanbanBoardScreen"
}
