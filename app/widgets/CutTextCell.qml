pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A table cell of a text that may be long: its first two lines, and an eye
// that opens it whole in the text dialog (where it can be copied or saved).
//   role       the row's role shown in the cell
//   wholeRole  the role opened whole (the same text by default)
//   title      the dialog's title, and the eye's tooltip and name
//   eyeName    the eye's objectName, followed by ":" and the row's id
//   spokenRole the role a reader hears in the eye's name (the shown one by default)
//   rowRoles   what else of the row a reader hears in the eye's name, to tell
//              it from the eyes of rows that show the same text
RowLayout {
    id: cell

    required property var rowData
    required property int rowIndex
    property string role
    property string wholeRole: cell.role
    property string title
    property string eyeName
    property string spokenRole: cell.role
    property var rowRoles: []

    spacing: 8

    function spokenName(): string {
        const parts = [cell.title + " " + String(cell.rowData[cell.spokenRole] ?? "")]
        for (const role of cell.rowRoles)
            parts.push(cell.rowData[role])
        return FaceText.spoken(parts)
    }

    MyText {
        Layout.fillWidth: true
        text: cell.rowData[cell.role] ?? ""
        maxLines: 2
        overflow: "ellipsis"
    }
    SquareButton {
        objectName: cell.eyeName + ":" + cell.rowData.recordId
        visible: String(cell.rowData[cell.wholeRole] ?? "").length > 0
        paddingAll: 6
        glyph: "eye"
        accent: Theme.contentTheme.primary
        toolTip: cell.title
        // The row's text, and what else it shows, tell the eyes of the rows apart.
        Accessible.name: cell.spokenName()
        onTap: Utils.showTextDialog(cell.title, String(cell.rowData[cell.wholeRole] ?? ""))
    }
}
