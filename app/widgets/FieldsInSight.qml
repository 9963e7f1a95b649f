pragma ComponentBehavior: Bound
import QtQuick
import Norvia.Core

// Fields of a number the gateway decides (a service's fields, a retraining
// task's inputs), however many: only those in sight are built (RowsInSight),
// one a line `rowHeight` apart, the list standing as high as all of them, so
// the page or dialog scrolls through every one and Tab reaches every one.
// Each is a field of the form all the same, built or not: the form validates
// every field of the list while the list is shown (their names are mounted),
// and the field it asks for (its first failing one) is scrolled into sight,
// where it is built with its message.
//   model       the fields (a plain list of records)
//   nameRole    the record's key that names its field ("name")
//   namePrefix  before that key in the form's name ("input:" gives "input:x")
//   validator   the form (none: the fields belong to no form)
//   rowHeight   a field and the room under it
//   spacing     the room under each field (left out under the last)
//   delegate    a field: declares `required property var modelData` (its
//               record) and `required property real cellY` (its top), and
//               stands at `y: cellY`; children of the list (a field measured
//               for its height) are not built in sight
Item {
    id: fields

    property var model: []
    property string nameRole: "name"
    property string namePrefix: ""
    property MyFormValidator validator
    property real rowHeight: 0
    property real spacing: 12
    property Component delegate

    /// The form's names of the list's fields, in order.
    readonly property var fieldNames: Array.from(fields.model ?? []).map(record => fields.namePrefix + record[fields.nameRole])

    implicitHeight: Math.max(0, inSight.contentHeight - fields.spacing)

    // The names mounted, and in which form.
    property var _mounted: []
    property MyFormValidator _mountedIn: null
    property bool _complete: false

    function _remount(): void {
        if (!fields._complete)
            return
        if (fields._mountedIn !== null)
            fields._mountedIn.unmountFields(fields._mounted)
        fields._mountedIn = fields.validator
        fields._mounted = fields.validator !== null ? fields.fieldNames : []
        if (fields._mountedIn !== null)
            fields._mountedIn.mountFields(fields._mounted)
    }

    onFieldNamesChanged: fields._remount()
    onValidatorChanged: fields._remount()
    Component.onCompleted: {
        fields._complete = true
        fields._remount()
    }
    Component.onDestruction: {
        if (fields._mountedIn !== null)
            fields._mountedIn.unmountFields(fields._mounted)
    }

    Connections {
        target: fields.validator
        function onRevealWanted(name: string): void {
            const row = fields.fieldNames.indexOf(name)
            if (row >= 0)
                FocusInView.revealArea(fields, Qt.rect(0, row * fields.rowHeight, fields.width, fields.rowHeight - fields.spacing))
        }
    }

    RowsInSight {
        id: inSight
        width: fields.width
        height: inSight.contentHeight
        model: fields.model
        rowHeight: fields.rowHeight
    }

    Repeater {
        model: inSight.rows
        delegate: fields.delegate
    }
}
