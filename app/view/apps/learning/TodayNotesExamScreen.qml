import QtQuick
import Norvia

PlaceholderPage {
    screenName: "TodayNotesExamScreen"
}
