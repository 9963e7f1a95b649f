pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia.Core

// A form's drop-down with its message, bound to the form's validator by the
// field's name: it counts as shown for validateForm while it exists and shows
// the validator's message for the field. The choices come from a list model;
// the chosen value lives in the page's controller, which is told of each
// choice and hands the value back. Tab reaches it, Space opens it, Up and Down
// choose without opening.
//   validator, fieldName   the form and the field
//   model                  the choices (a RecordListModelBase)
//   textRole, valueRole    what a choice shows and what identifies it
//                          (default "name" and "recordId")
//   value                  the chosen value (null: none; the placeholder shows)
//   placeholderText
//   signal chosen(var value)   the user picked a choice
ColumnLayout {
    id: formSelect

    property MyFormValidator validator
    property string fieldName
    property alias model: combo.model
    property alias textRole: combo.textRole
    property alias valueRole: combo.valueRole
    property var value: null
    property string placeholderText
    property alias combo: combo
    readonly property string shownMessage:
        formSelect.validator ? formSelect.validator.fieldErrors[formSelect.fieldName] ?? "" : ""

    signal chosen(var value)

    // The shown choice follows the value (and the list, as it loads).
    function sync(): void {
        const none = formSelect.value === null || formSelect.value === undefined
        combo.currentIndex = none ? -1 : combo.indexOfValue(formSelect.value)
    }

    spacing: 6
    Layout.fillWidth: true

    onValueChanged: formSelect.sync()
    Component.onCompleted: {
        if (formSelect.validator)
            formSelect.validator.mountField(formSelect.fieldName)
        formSelect.sync()
    }
    Component.onDestruction: if (formSelect.validator) formSelect.validator.unmountField(formSelect.fieldName)

    // After a reset the box settles its own index first.
    Connections {
        target: combo.model
        function onModelReset() { resync.restart() }
    }
    Timer {
        id: resync
        interval: 0
        onTriggered: formSelect.sync()
    }

    ComboBox {
        id: combo
        objectName: formSelect.objectName.length > 0 ? formSelect.objectName + "Combo" : ""
        Layout.fillWidth: true
        textRole: "name"
        valueRole: "recordId"
        topInset: 0
        bottomInset: 0
        leftPadding: 14
        rightPadding: 40
        font.pixelSize: 14
        Accessible.name: combo.currentIndex < 0 ? formSelect.placeholderText : combo.currentText

        onCountChanged: formSelect.sync()
        onActivated: index => {
            formSelect.chosen(combo.valueAt(index))
            formSelect.sync()
        }

        contentItem: Item {
            implicitHeight: 20
            MyText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: combo.currentIndex < 0 ? formSelect.placeholderText : combo.currentText
                muted: combo.currentIndex < 0
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
            }
        }
        indicator: MyIcon {
            x: combo.width - width - 14
            y: (combo.height - height) / 2
            name: "chevronDown"
            size: 18
            color: Theme.contentTheme.muted
        }
        // The choices, drawn from the theme: the window's overlay, where the
        // list opens, does not carry the dialog's light or dark.
        delegate: ItemDelegate {
            id: option
            required property var model
            required property int index
            width: combo.width - 8
            highlighted: combo.highlightedIndex === option.index
            // The chosen one in bold with a check mark.
            contentItem: Item {
                implicitHeight: 24
                MyText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 26
                    text: option.model[combo.textRole] ?? ""
                    fontWeight: option.index === combo.currentIndex ? 600 : 500
                    maxLines: 1
                    softWrap: false
                    overflow: "ellipsis"
                }
                MyIcon {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: option.index === combo.currentIndex
                    name: "check"
                    size: 16
                }
            }
            background: Rectangle {
                radius: 4
                color: option.highlighted ? Theme.withAlpha(Theme.primaryColor, 40)
                     : option.hovered ? Theme.withAlpha(Theme.primaryColor, 18) : "transparent"
            }
        }
        popup: Popup {
            y: combo.height + 4
            width: combo.width
            height: Math.min(implicitHeight, 320)
            padding: 4
            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: combo.popup.visible ? combo.delegateModel : null
                currentIndex: combo.highlightedIndex
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator { }
            }
            background: Rectangle {
                radius: 8
                color: Theme.theme.colorScheme.surface
                border.width: 1
                border.color: Theme.theme.dividerColor
            }
        }
        background: FieldOutline {
            focused: combo.activeFocus
            failed: formSelect.shownMessage.length > 0
        }
    }

    FieldMessage {
        objectName: formSelect.objectName.length > 0 ? formSelect.objectName + "Error" : ""
        message: formSelect.shownMessage
    }
}
