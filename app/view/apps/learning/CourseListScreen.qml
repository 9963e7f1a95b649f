import QtQuick
import Norvia

PlaceholderPage {
    screenName: "CourseListScreen"
}
