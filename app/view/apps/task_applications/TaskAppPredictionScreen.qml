import QtQuick
import Norvia

PlaceholderPage {
    screenName: "TaskAppPredictionScreen"
}
