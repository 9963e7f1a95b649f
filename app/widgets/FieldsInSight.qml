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
//   model       the fields: a list model a controller keeps (its rows change
//               in place when a value changes, so the fields built keep
//               their focus), or a plain list of records read once
//   nameRole    the record's role (key) that names its field ("name")
//   namePrefix  before that key in the form's name ("input:" gives "input:x")
//   validator   the form (none: the fields belong to no form)
//   rowHeight   a field and the room under it
//   spacing     the room under each field (left out under the last)
//   delegate    a field: declares the record's roles it reads as required
//               properties (`required property var modelData` for a plain
//               list's record) and `required property real cellY` (its top),
//               and stands at `y: cellY`; children of the list (a field
//               measured for its height) are not built in sight
// The names are read and mounted in C++ (FieldListMount), once per change of
// the list: never by a script walking the list, which read a controller's
// list property again for each of its records.
Item {
    id: fields

    property var model: null
    property string nameRole: "name"
    property string namePrefix: ""
    property MyFormValidator validator
    property real rowHeight: 0
    property real spacing: 12
    property Component delegate

    implicitHeight: Math.max(0, inSight.contentHeight - fields.spacing)

    FieldListMount {
        id: mount
        validator: fields.validator
        model: fields.model
        nameRole: fields.nameRole
        namePrefix: fields.namePrefix
        onRevealRow: row => FocusInView.revealArea(fields, Qt.rect(0, row * fields.rowHeight, fields.width,
                                                                    fields.rowHeight - fields.spacing))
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
