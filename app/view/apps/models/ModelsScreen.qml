import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ModelsScreen"
    property string dataType: ""
    property string scope: ""

}
