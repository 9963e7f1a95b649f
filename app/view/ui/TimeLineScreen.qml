import QtQuick
import Norvia

PlaceholderPage {
    screenName: "TimeLineScreen"
}
