import QtQuick
import Norvia

PlaceholderPage {
    screenName: "TopicNotesListScreen"
}
