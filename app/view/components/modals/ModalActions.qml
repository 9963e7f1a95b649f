import QtQuick
import QtQuick.Layouts

// A dialog's row of actions, aligned to the end (the children), 12 apart.
RowLayout {
    Layout.alignment: Qt.AlignRight
    Layout.margins: 16
    spacing: 12
}
