import QtQuick
import Norvia

PlaceholderPage {
    screenName: "EmbedVideoScreen"
}
