import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ProgressScreen"
}
