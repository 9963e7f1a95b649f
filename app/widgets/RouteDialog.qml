pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia.Core

// A modal dialog over the page (an OverlayDialog: Back and a page that opens
// close it), centred, with a title row and its close glyph, the content (the
// children), an error line and the action row. It closes itself only while
// it is still open.
//   heading           the title
//   busy              a save runs: the action shows a spinner and sends nothing more
//   lockWhileBusy     the content takes no input while busy (default false)
//   errorText         the error line under the content
//   actionText        the main action's label (none: no action button)
//   actionEnabled     false: the main action cannot be used yet (default true)
//   closeText         the other button's label (default "close")
//   closeOutlined     that button outlined in the muted colour (default: on
//                     the muted colour's tint)
//   closeFilled       that button on the primary colour, its words white (a
//                     dialog whose only button is its close)
//   actionGlyph       a glyph of the line set before the action's label
//   busyText          while busy, the spinner's words: "busyText..." beside it
//                     (default: the spinner alone)
//   actionFirst       the main action stands before the close button (default:
//                     after it)
//   signal actionTriggered()   the main action (button, or Enter in a field that asks for it)
//   finish()          closes it if it is still open (after a save, say)
// The action is taken once: not while busy, nor once the dialog is closing
// (a second click of a double click). When it has closed, the focus goes
// back to the control that opened it (FocusReturn).
OverlayDialog {
    id: dialog

    property string heading
    property bool busy: false
    property bool lockWhileBusy: false
    property string errorText
    property string actionText
    property bool actionEnabled: true
    property string closeText: qsTrId("close")
    property bool closeOutlined: false
    property bool closeFilled: false
    property string actionGlyph
    property string busyText
    property bool actionFirst: false
    default property alias body: content.data

    signal actionTriggered()

    function trigger(): void {
        if (!dialog.busy && dialog.actionEnabled && dialog.visible && !dialog.closing)
            dialog.actionTriggered()
    }

    anchors.centerIn: Overlay.overlay
    width: Math.max(250, Math.min(450, Overlay.overlay ? Overlay.overlay.width - 48 : 450))
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 48 : implicitHeight)
    // A screen reader names the dialog by its title; the title row draws it.
    title: dialog.heading
    header: null
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Its title row's close glyph takes the focus as it opens only when
    // nothing else would: a space typed there would close it.
    lastResortFocus: closeGlyph
    padding: 24
    topPadding: 20

    background: Rectangle {
        radius: 8
        color: Theme.theme.colorScheme.surface
    }
    // A reader hears the title, then the first text the content shows, taken
    // as it shows (none while it shows none: a spinner alone).
    onAboutToShow: FaceText.namePopup(dialog.contentItem, dialog.heading)
    onVisibleChanged: if (dialog.visible) FaceText.describePopup(dialog.contentItem, dialog.heading, FaceText.shown(content))

    component CloseButton: MyButton {
        objectName: dialog.objectName + "Cancel"
        form: dialog.closeOutlined ? "outlined" : "rounded"
        borderRadiusAll: 12
        backgroundColor: dialog.closeOutlined ? "transparent"
                         : dialog.closeFilled ? Theme.primaryColor : Theme.withAlpha(Theme.contentTheme.muted, 36)
        borderColor: dialog.closeOutlined ? Theme.contentTheme.muted : "transparent"
        onClicked: dialog.close()

        MyText {
            text: dialog.closeText
            fontWeight: 600
            // On its grey tint the muted grey reads only in the dark theme.
            color: dialog.closeFilled ? Theme.contentTheme.primaryForeground
                   : Theme.dark ? Theme.contentTheme.muted : Qt.darker(Theme.contentTheme.muted, 1.3)
            softWrap: false
        }
    }

    // The main action. Both places hold one; only the place the action
    // takes (actionFirst) shows it and bears its name.
    component ActionButton: MyButton {
        id: actionButton
        required property bool placed
        objectName: actionButton.placed ? dialog.objectName + "Save" : ""
        visible: actionButton.placed && dialog.actionText.length > 0
        enabled: dialog.actionEnabled
        opacity: dialog.actionEnabled ? 1 : 0.5
        form: "rounded"
        borderRadiusAll: 12
        backgroundColor: Theme.primaryColor
        onClicked: dialog.trigger()

        Item {
            // As wide as the widest of its faces, so it keeps its size while busy.
            implicitWidth: Math.max(actionFace.implicitWidth, busyFace.implicitWidth, 16)
            implicitHeight: Math.max(actionFace.implicitHeight, busyFace.implicitHeight, 16)
            width: implicitWidth
            height: implicitHeight

            Row {
                id: busyFace
                anchors.centerIn: parent
                spacing: 8
                visible: dialog.busy
                BusyIndicator {
                    objectName: actionButton.placed ? dialog.objectName + "Spinner" : ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    padding: 0
                    running: busyFace.visible
                    Material.accent: Theme.contentTheme.primaryForeground
                }
                MyText {
                    objectName: actionButton.placed ? dialog.objectName + "BusyText" : ""
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dialog.busyText.length > 0
                    text: dialog.busyText + "..."
                    fontWeight: 600
                    color: Theme.contentTheme.primaryForeground
                    softWrap: false
                }
            }
            Row {
                id: actionFace
                anchors.centerIn: parent
                spacing: 8
                visible: !dialog.busy
                MyIcon {
                    objectName: actionButton.placed ? dialog.objectName + "ActionGlyph" : ""
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dialog.actionGlyph.length > 0
                    name: dialog.actionGlyph
                    set: "line"
                    size: 16
                    color: Theme.contentTheme.primaryForeground
                }
                MyText {
                    id: actionLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.actionText
                    fontWeight: 600
                    color: Theme.contentTheme.primaryForeground
                    softWrap: false
                }
            }
        }
    }

    contentData: ColumnLayout {
        id: frame
        anchors.fill: parent
        spacing: 12

        ScrollView {
            id: scroller
            // Taller than the room the window leaves: the body scrolls, and its
            // bar stands beside the fields rather than over their edges.
            readonly property bool scrolls: form.implicitHeight > scroller.height + 0.5
            readonly property real barRoom: scroller.scrolls ? scroller.ScrollBar.vertical.width : 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            rightPadding: scroller.barRoom
            // Sized by hand: a scroll view sizes its content by itself only while
            // it holds one child.
            contentWidth: availableWidth
            contentHeight: form.implicitHeight
            implicitHeight: form.implicitHeight
            // A bar is there only where the body scrolls: an idle one is drawn
            // clear but still takes the presses on its strip (the fields'
            // right edge). The body never scrolls sideways.
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            ScrollBar.vertical.policy: scroller.scrolls ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff

            ColumnLayout {
                id: form
                // The dialog's own width, known before it first opens: the scroll
                // view gets its size only then, and texts wrapped at a width of
                // nothing would leave the fields' inner layouts stale.
                width: dialog.availableWidth - scroller.barRoom
                spacing: 12

                RowLayout {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 4

                    MyText {
                        objectName: dialog.objectName + "Title"
                        Layout.fillWidth: true
                        text: dialog.heading
                        type: "titleMedium"
                        fontWeight: 600
                    }
                    MyIcon {
                        id: closeGlyph
                        objectName: dialog.objectName + "Close"
                        // Room for its focus ring inside the scroll view, which clips.
                        Layout.rightMargin: 4
                        name: "x"
                        size: 18
                        Accessible.role: Accessible.Button
                        Accessible.ignored: false
                        // Told apart from a "Close" among the dialog's actions.
                        Accessible.name: dialog.heading.length > 0 ? qsTrId("close_named").arg(dialog.heading) : qsTrId("close")
                        function accessiblePressAction(): void { dialog.close() }
                        activeFocusOnTab: true
                        Keys.onReturnPressed: dialog.close()
                        Keys.onEnterPressed: dialog.close()
                        Keys.onSpacePressed: dialog.close()
                        FocusRing {}
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -6
                            cursorShape: Qt.PointingHandCursor
                            onClicked: dialog.close()
                        }
                    }
                }

                ColumnLayout {
                    id: content
                    Layout.fillWidth: true
                    enabled: !(dialog.lockWhileBusy && dialog.busy)
                    spacing: 12
                }
            }
        }

        // The error line and the actions stand under the body, in sight
        // however far it scrolls.
        ColumnLayout {
            objectName: dialog.objectName + "Foot"
            Layout.fillWidth: true
            spacing: 12

            FieldMessage {
                objectName: dialog.objectName + "ErrorLine"
                type: "labelMedium"
                message: dialog.errorText
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                // Room for the buttons' focus rings inside the dialog.
                Layout.rightMargin: 4
                Layout.bottomMargin: 4
                spacing: 12

                Item { Layout.fillWidth: true }
                ActionButton { placed: dialog.actionFirst }
                CloseButton {}
                ActionButton { placed: !dialog.actionFirst }
            }
        }
    }
}
