import QtQuick
import Norvia

PlaceholderPage {
    screenName: "WithPreloaderScreen"
}
