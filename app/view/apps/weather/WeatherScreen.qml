import QtQuick
import Norvia

PlaceholderPage {
    screenName: "WeatherScreen"
}
