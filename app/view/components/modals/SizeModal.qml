pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia

// The size and scroll dialogs (standard, large, small, full width,
// scrollable) and the centre dialog: a modalHeading, a divider, the body and
// the actions "Close" and "Save Changes"; every close control is the
// navigator's back step.
//   heading         the title
//   headingGap      the divider under the heading: its height (16 or 40)
//   body            "standard" (the text, a muted line, the filler three
//                   times), "dots" ("...", no actions), "scroll" (filler
//                   texts 0 to 7 in a list as tall as the dialog area)
GalleryModal {
    id: modal

    property string heading
    property real headingGap: 16
    property string body: "standard"

    accessibleName: modal.heading
    radius: 8
    height: modal.body === "scroll" ? modal.areaHeight : Math.min(modal.implicitHeight, modal.areaHeight)

    ColumnLayout {
        width: modal.availableWidth
        height: modal.body === "scroll" ? modal.availableHeight : implicitHeight
        spacing: 0

        ModalHeading {
            title: modal.heading
            onCloseClicked: modal.closeTopRoute()
        }
        Item {
            visible: modal.body === "scroll"
            implicitHeight: 20
        }
        MyDivider {
            Layout.fillWidth: true
            implicitHeight: modal.headingGap
        }

        ModalBodyA {
            visible: modal.body === "standard"
            filler: modal.texts.length > 0 ? modal.texts[0] : ""
        }

        MyText {
            visible: modal.body === "dots"
            Layout.fillWidth: true
            Layout.margins: 20
            Layout.topMargin: 4
            text: "..."
        }

        ListView {
            id: scroller
            objectName: "scrollableModalList"
            visible: modal.body === "scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 20
            topMargin: 20
            bottomMargin: 20
            model: modal.body === "scroll" ? modal.texts.slice(0, 8) : []
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: KitScrollBar {}
            delegate: MyText {
                required property string modelData
                x: 20
                width: scroller.width - 40
                text: modelData
                muted: true
            }
        }

        MyDivider {
            visible: modal.body !== "dots"
            Layout.fillWidth: true
            implicitHeight: 0
        }
        ModalActions {
            visible: modal.body !== "dots"
            ModalAction {
                objectName: "modalClose"
                label: "Close"
                look: "soft"
                tintName: "secondary"
                onClicked: modal.closeTopRoute()
            }
            ModalAction {
                objectName: "modalSave"
                label: "Save Changes"
                look: "filled"
                tintName: "primary"
                onClicked: modal.closeTopRoute()
            }
        }
    }
}
