import QtQuick
import Norvia

PlaceholderPage {
    screenName: "TopicExamsListScreen"
}
