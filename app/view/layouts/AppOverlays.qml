pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia
import Norvia.Core

// What the C++ side asks the user through MessageHub: the snack bars, the
// yes-or-no confirmation and the text dialog. Each dialog is a route of its
// own, so the back key closes the top one. None of them is built before it is
// first asked for (nor compiled before): the snack bars stay built once
// shown, a dialog lives while it is open.
Item {
    id: overlays
    objectName: "appOverlays"

    /// How far the application's snack bars at the bottom reach up while they
    /// show (set by SnackBars once built): the pages' own stands above them.
    property real snackBarsLift: 0

    property Component confirmDialog: null
    property Component textDialog: null
    property Component defaultConfirmDialog: null

    // The messages stand above every pop-up and a modal dialog's shade: in
    // the window's content item, above the overlay where the pop-ups are
    // drawn (Qt Quick Controls give it z 1000001).
    Item {
        id: messages
        objectName: "messageLayer"
        parent: overlays.Window.contentItem ?? overlays
        z: 1000002
        anchors.fill: parent
        // The layer holds the pointer only over a bar that shows. Over the
        // rest it is not there for the pointer at all (clipped to its mask):
        // a modal pop-up's overlay lets a wheel through only when the
        // topmost item under it, whether it takes input or not, lies in that
        // pop-up, so a layer over the whole window would swallow every wheel
        // meant for an open dialog.
        clip: true
        containmentMask: QtObject {
            function contains(point: point): bool {
                return messages.shows(messages, point)
            }
        }

        // Whether a visible bar under `item` (the layer, a loader or a loaded
        // view, which all fill the layer) holds `point` (in the layer).
        function shows(item: Item, point: point): bool {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible || child.opacity <= 0)
                    continue
                if (child.width === messages.width && child.height === messages.height) {
                    if (messages.shows(child, point))
                        return true
                    continue
                }
                const at = messages.mapToItem(child, point.x, point.y)
                if (at.x >= 0 && at.y >= 0 && at.x < child.width && at.y < child.height)
                    return true
            }
            return false
        }

        LazyLoader {
            id: snackBars
            anchors.fill: parent
            active: false
            source: Qt.resolvedUrl("SnackBars.qml")
            initialProperties: ({ overlays: overlays })
            Connections {
                target: MessageHub
                enabled: !snackBars.active
                function onSnackBarChanged() { snackBars.active = true }
                function onTitledSnackBarChanged() { snackBars.active = true }
                function onBottomTitledSnackBarChanged() { snackBars.active = true }
            }
        }

        // The snack bar and the banner that pages compose (MessageArea), above
        // the application's own snack bar while it shows; built the first time a
        // page shows one.
        LazyLoader {
            id: areaBars
            anchors.fill: parent
            active: false
            source: Qt.resolvedUrl("MessageAreaBars.qml")
            initialProperties: ({ overlays: overlays })
            Connections {
                target: MessageArea
                enabled: !areaBars.active
                function onSnackBarChanged() { areaBars.active = true }
                function onBannerChanged() { areaBars.active = true }
            }
        }
    }

    // A dialog's component, compiled the first time one is asked for.
    function dialog(file: string): Component {
        const component = Qt.createComponent(Qt.resolvedUrl(file))
        if (component.status === Component.Error)
            console.warn(component.errorString())
        return component
    }

    Connections {
        target: MessageHub

        function onConfirmRequested(requestId: int, question: string) {
            if (overlays.confirmDialog === null)
                overlays.confirmDialog = overlays.dialog("ConfirmDialog.qml")
            const shown = overlays.confirmDialog.createObject(overlays, { requestId: requestId, question: question }) as Dialog
            if (shown !== null)
                shown.open()
            else
                MessageHub.answerConfirm(requestId, false)
        }

        function onDefaultConfirmRequested(requestId: int, title: string, message: string) {
            if (overlays.defaultConfirmDialog === null)
                overlays.defaultConfirmDialog = overlays.dialog("DefaultConfirmDialog.qml")
            const shown = overlays.defaultConfirmDialog.createObject(overlays, {
                requestId: requestId,
                heading: title,
                message: message
            }) as Dialog
            if (shown !== null)
                shown.open()
            else
                MessageHub.answerConfirm(requestId, false)
        }

        function onTextDialogRequested(title: string, text: string, markAsRead: bool, topicId: int, noteId: int,
                                       markLoading: bool) {
            if (overlays.textDialog === null)
                overlays.textDialog = overlays.dialog("TextDialog.qml")
            const shown = overlays.textDialog.createObject(overlays, {
                dialogTitle: title,
                bodyText: text,
                markAsRead: markAsRead,
                topicId: topicId,
                noteId: noteId,
                markLoading: markLoading
            }) as Dialog
            if (shown !== null)
                shown.open()
        }
    }
}
