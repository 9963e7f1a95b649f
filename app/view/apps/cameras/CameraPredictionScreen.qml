import QtQuick
import Norvia

PlaceholderPage {
    screenName: "CameraPredictionScreen"
}
