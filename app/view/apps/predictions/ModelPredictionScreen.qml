import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ModelPredictionScreen"
    property string inputType: ""

}
