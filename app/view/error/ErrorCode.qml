import QtQuick
import QtQuick.Layouts
import Norvia

// The large code and the title of an error page: the code at 70 in the
// primary colour, weight 800; 20 below it the title in the danger colour.
ColumnLayout {
    id: error
    property string code
    property string title
    Layout.fillWidth: true
    spacing: 20
    MyText {
        objectName: "errorCode"
        Layout.fillWidth: true
        text: error.code
        type: "displayLarge"
        fontSize: 70
        fontWeight: 800
        color: Theme.palettePrimaryText
        textAlign: "center"
    }
    MyText {
        objectName: "errorTitle"
        Accessible.role: Accessible.Heading
        Layout.fillWidth: true
        text: error.title
        type: "bodyLarge"
        fontWeight: 600
        // The danger colour in a deeper or brighter shade, so it reads on
        // the page in either theme.
        color: Theme.dark ? Qt.lighter(Theme.color("danger"), 1.35) : Qt.darker(Theme.color("danger"), 1.25)
        textAlign: "center"
    }
}
