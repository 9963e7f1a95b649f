pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The compose dialog of the inbox and the reading page: "To", "Subject" and
// the rich-text editor, then "Send Message" and "Cancel". Nothing is sent or
// kept: every button, the close icon and a tap outside close it, and each
// opening (a new dialog) starts empty, the editor with its starting content.
//   editor   the page's RichTextEditorController
RoutePopup {
    id: dialog

    property RichTextEditorController editor

    objectName: "composeDialog"
    accessibleName: qsTrId("new_message")
    destroyOnClose: true
    radius: 8
    minWidth: 250
    maxWidth: 450
    insets: MySpacing.xy(20, 24)

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 0

        // Header bar.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 24
            color: Theme.contentTheme.primary
            radius: 8
            // Square bottom corners under the rounded top ones.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 8
                color: Theme.contentTheme.primary
            }
            RowLayout {
                id: header
                x: 12
                y: 12
                width: parent.width - 24
                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("new_message")
                    type: "titleMedium"
                    fontWeight: 600
                    color: Theme.contentTheme.primaryForeground
                    maxLines: 1
                    overflow: "ellipsis"
                }
                ToolButton {
                    id: composeCloseButton
                    function accessiblePressAction(): void { MyKit.click(composeCloseButton) }
                    // The kit's ring: the style's own focus mark is a faint halo.
                    FocusRing { id: composeCloseRing; shown: composeCloseRing.keyFocus(composeCloseButton); gap: -2; radius: width / 2; border.color: Theme.contentTheme.primaryForeground }
                    objectName: "composeClose"
                    implicitWidth: 32
                    implicitHeight: 32
                    padding: 0
                    Accessible.name: qsTrId("close")
                    onClicked: NavigationService.back()
                    contentItem: MyIcon {
                        name: "x"
                        size: 18
                        color: Theme.contentTheme.primaryForeground
                    }
                }
            }
        }

        Flickable {
            id: body
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(form.implicitHeight + 40,
                                             Math.max(200, dialog.areaHeight - header.implicitHeight - 24))
            contentHeight: form.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: KitScrollBar {}

            ColumnLayout {
                id: form
                x: 20
                y: 20
                width: body.width - 40
                spacing: 0

                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("to")
                    type: "titleMedium"
                    fontWeight: 600
                    muted: true
                }
                ComposeField {
                    objectName: "composeTo"
                    Accessible.name: qsTrId("to")
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    placeholderText: "someone@example.com"
                }
                MyText {
                    Layout.fillWidth: true
                    Layout.topMargin: 20
                    text: qsTrId("subject")
                    type: "titleMedium"
                    fontWeight: 600
                    muted: true
                }
                ComposeField {
                    objectName: "composeSubject"
                    Accessible.name: qsTrId("subject")
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    placeholderText: qsTrId("your_subject")
                }
                RichTextEditor {
                    objectName: "composeEditor"
                    Layout.fillWidth: true
                    Layout.topMargin: 20
                    controller: dialog.editor
                    placeholderText: qsTrId("hint_text_goes_here")
                    accessibleName: qsTrId("message")
                    editorHeight: 150
                }
                Flow {
                    Layout.fillWidth: true
                    Layout.topMargin: 20
                    spacing: 12

                    MyButton {
                        objectName: "composeSend"
                        form: "rounded"
                        backgroundColor: Theme.contentTheme.primary
                        padding: 12
                        onClicked: dialog.finish()
                        Row {
                            spacing: 4
                            MyIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                set: "line"
                                name: "sendPlane2Line"
                                size: 18
                                color: Theme.contentTheme.primaryForeground
                            }
                            MyText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("send_message")
                                fontWeight: 600
                                color: Theme.contentTheme.primaryForeground
                                softWrap: false
                            }
                        }
                    }
                    MyButton {
                        objectName: "composeCancel"
                        form: "rounded"
                        backgroundColor: Theme.withAlpha(Theme.contentTheme.secondary, 36)
                        padding: 12
                        onClicked: dialog.finish()
                        MyText {
                            text: qsTrId("cancel")
                            fontWeight: 600
                            color: Theme.contentTheme.secondary
                            softWrap: false
                        }
                    }
                }
            }
        }
    }

    component ComposeField: TextField {
        id: field
        // (Wrapped by hand: Qt 6.4 makes no component of it inside an inline component.)
        cursorDelegate: Component { FieldCursor {} }
        placeholderTextColor: Theme.placeholderText
        selectByMouse: true
        font.family: "Poppins"
        font.pixelSize: 14
        leftPadding: 12
        rightPadding: 12
        topPadding: 10
        bottomPadding: 10
        background: Rectangle {
            radius: 4
            color: "transparent"
            border.width: 2
            border.color: field.activeFocus ? Theme.primaryColor : Theme.theme.dividerColor
        }
    }
}
