import QtQuick
import Norvia

PlaceholderPage {
    screenName: "CourseTopicsListScreen"
}
