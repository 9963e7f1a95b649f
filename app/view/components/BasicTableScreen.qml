import QtQuick
import Norvia

PlaceholderPage {
    screenName: "BasicTableScreen"
}
