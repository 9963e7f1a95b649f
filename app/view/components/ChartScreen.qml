import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ChartScreen"
}
