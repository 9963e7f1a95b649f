pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A failed load where its content would stand: the failure in red and a Retry
// button. The page scaffold shows it in place of the whole body; a page with
// more than its list (a form, a set-up card) shows it in place of the list.
//   text                  what failed (the page's own words)
//   signal retried()      Retry was pressed
MyCard {
    id: failure
    objectName: "pageFailure"

    property string text

    signal retried()

    paddingAll: 24

    ColumnLayout {
        width: parent.width
        spacing: 16
        MyText {
            objectName: "pageFailureText"
            Layout.fillWidth: true
            text: failure.text
            textAlign: "center"
            color: Theme.contentTheme.danger
        }
        MyButton {
            objectName: "pageRetry"
            Layout.alignment: Qt.AlignHCenter
            form: "rounded"
            backgroundColor: Theme.primaryColor
            onClicked: failure.retried()
            MyText {
                text: qsTrId("retry")
                fontWeight: 600
                color: Theme.contentTheme.primaryForeground
                softWrap: false
            }
        }
    }
}
