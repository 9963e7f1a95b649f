import QtQuick
import QtQuick.Layouts
import Norvia.Core

// The message under a field: shown (in the danger colour) only when there is
// one, and heard by a reader as an alert when it shows.
MyText {
    id: fieldMessage

    property string message

    Layout.fillWidth: true
    visible: fieldMessage.message.length > 0
    text: fieldMessage.message
    type: "bodySmall"
    color: Theme.contentTheme.danger
    alert: true
}
