import QtQuick
import Norvia

PlaceholderPage {
    screenName: "CalendarScreen"
}
