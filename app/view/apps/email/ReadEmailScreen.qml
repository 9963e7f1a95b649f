import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ReadEmailScreen"
}
