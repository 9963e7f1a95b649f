import QtQuick
import Norvia

PlaceholderPage {
    screenName: "AiImageScreen"
}
