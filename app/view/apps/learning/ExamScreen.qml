import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ExamScreen"
}
