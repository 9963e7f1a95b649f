import QtQuick
import Norvia

PlaceholderPage {
    screenName: "RangeSliderScreen"
}
