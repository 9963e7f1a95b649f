pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia.Core

// The kit's time of day: a modal pop-up with two wheels (Controls' Tumbler),
// hours 00-23 and minutes, that wrap around, and "Cancel" and "Ok". Times are
// "HH:mm" texts.
//
// Keyboard: Up and Down turn the wheel that has the focus, Left and Right (or
// Tab) move between the wheels, Enter picks the time, Escape closes without an
// answer. Wheels turn with the mouse wheel and by dragging too.
//   minuteStep            the minutes offered (1 by default: every minute)
//   openAt(time)          opens on that time (the current time when it is none)
//   signal picked(time)   a time was chosen; the pop-up has closed
// objectNames (when it has one, "x"): "xHours", "xMinutes", "xOk", "xCancel",
// "xChosen" (the time as the wheels show it).
Popup {
    id: picker

    property int minuteStep: 1
    readonly property int minuteCount: Math.floor(60 / Math.max(1, picker.minuteStep))
    readonly property string chosen: DatePicking.timeOf(hours.currentIndex, minutes.currentIndex * Math.max(1, picker.minuteStep))
    readonly property string _prefix: picker.objectName
    /// What a reader calls the clock (the field's label, say).
    property string accessibleName: qsTrId("select_time")

    signal picked(string time)

    function openAt(time: string): void {
        const now = new Date()
        const hour = DatePicking.hourOf(time) >= 0 ? DatePicking.hourOf(time) : now.getHours()
        const minute = DatePicking.minuteOf(time) >= 0 ? DatePicking.minuteOf(time) : now.getMinutes()
        hours.currentIndex = hour
        minutes.currentIndex = Math.floor(minute / Math.max(1, picker.minuteStep)) % picker.minuteCount
        picker.open()
    }

    function turn(wheel: Tumbler, by: int): void {
        wheel.currentIndex = (wheel.currentIndex + by + wheel.count) % wheel.count
    }

    function wheelKey(wheel: Tumbler, event: var): void {
        if (event.key === Qt.Key_Up) picker.turn(wheel, -1)
        else if (event.key === Qt.Key_Down) picker.turn(wheel, 1)
        else if (event.key === Qt.Key_Left) hours.forceActiveFocus()
        else if (event.key === Qt.Key_Right) minutes.forceActiveFocus()
        else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) picker.choose()
        else return
        event.accepted = true
    }

    function choose(): void {
        const time = picker.chosen
        picker.close()
        picker.picked(time)
    }

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primaryColor
    Material.accent: Theme.primaryColor
    parent: Overlay.overlay
    anchors.centerIn: Overlay.overlay
    width: Math.min(300, Overlay.overlay ? Overlay.overlay.width - 24 : 300)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 16
    enter: null
    exit: null
    onAboutToShow: FaceText.describePopup(picker.contentItem, picker.accessibleName, "")
    onOpened: hours.forceActiveFocus()
    // Closed, it gives the focus back to its field (or the control that asked).
    FocusReturner { popup: picker }

    background: Rectangle {
        radius: 12
        color: Theme.theme.colorScheme.surface
        border.color: Theme.theme.dividerColor
    }
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.45)
    }

    implicitHeight: column.implicitHeight + picker.topPadding + picker.bottomPadding

    contentData: ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 8

        MyText {
            Layout.fillWidth: true
            text: qsTrId("select_time")
            type: "labelLarge"
            muted: true
            maxLines: 1
            overflow: "ellipsis"
        }
        MyText {
            objectName: picker._prefix.length > 0 ? picker._prefix + "Chosen" : ""
            Layout.fillWidth: true
            text: picker.chosen
            type: "titleMedium"
            fontWeight: 600
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12

            Tumbler {
                id: hours
                objectName: picker._prefix.length > 0 ? picker._prefix + "Hours" : ""
                Layout.preferredWidth: 72
                Layout.preferredHeight: 180
                visibleItemCount: 5
                wrap: true
                clip: true
                activeFocusOnTab: true
                Accessible.role: Accessible.SpinBox
                Accessible.name: qsTrId("hours")
                Keys.onPressed: event => picker.wheelKey(hours, event)

                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width
                    height: parent.height / hours.visibleItemCount
                    radius: 8
                    color: Theme.withAlpha(Theme.primaryColor, hours.activeFocus ? 56 : 28)
                    z: -1
                }
                FocusRing { radius: 8 }
                model: 24
                delegate: Item {
                    id: hourEntry
                    required property int index
                    implicitWidth: hourText.implicitWidth
                    implicitHeight: hourText.implicitHeight
                    // Only the entries inside the wheel's window are drawn.
                    visible: hourEntry.parent !== null && hourEntry.y >= -1
                             && hourEntry.y + hourEntry.height <= hourEntry.parent.height + 1
                    MyText {
                        id: hourText
                        anchors.centerIn: parent
                        text: (hourEntry.index < 10 ? "0" : "") + hourEntry.index
                        fontSize: 18
                        fontWeight: hours.currentIndex === hourEntry.index ? 600 : undefined
                    }
                }
            }
            MyText {
                text: ":"
                fontSize: 22
                fontWeight: 600
            }
            Tumbler {
                id: minutes
                objectName: picker._prefix.length > 0 ? picker._prefix + "Minutes" : ""
                Layout.preferredWidth: 72
                Layout.preferredHeight: 180
                visibleItemCount: 5
                wrap: true
                clip: true
                activeFocusOnTab: true
                Accessible.role: Accessible.SpinBox
                Accessible.name: qsTrId("minutes")
                Keys.onPressed: event => picker.wheelKey(minutes, event)

                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width
                    height: parent.height / minutes.visibleItemCount
                    radius: 8
                    color: Theme.withAlpha(Theme.primaryColor, minutes.activeFocus ? 56 : 28)
                    z: -1
                }
                FocusRing { radius: 8 }
                model: picker.minuteCount
                delegate: Item {
                    id: minuteEntry
                    required property int index
                    readonly property int minute: minuteEntry.index * Math.max(1, picker.minuteStep)
                    implicitWidth: minuteText.implicitWidth
                    implicitHeight: minuteText.implicitHeight
                    visible: minuteEntry.parent !== null && minuteEntry.y >= -1
                             && minuteEntry.y + minuteEntry.height <= minuteEntry.parent.height + 1
                    MyText {
                        id: minuteText
                        anchors.centerIn: parent
                        text: (minuteEntry.minute < 10 ? "0" : "") + minuteEntry.minute
                        fontSize: 18
                        fontWeight: minutes.currentIndex === minuteEntry.index ? 600 : undefined
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            MyButton {
                objectName: picker._prefix.length > 0 ? picker._prefix + "Cancel" : ""
                form: "text"
                backgroundColor: Theme.primaryColor
                onClicked: picker.close()
                MyText { text: qsTrId("cancel"); fontWeight: 600; color: Theme.primaryText; softWrap: false }
            }
            MyButton {
                objectName: picker._prefix.length > 0 ? picker._prefix + "Ok" : ""
                form: "rounded"
                borderRadiusAll: 8
                backgroundColor: Theme.primaryColor
                onClicked: picker.choose()
                MyText { text: qsTrId("ok"); fontWeight: 600; color: Theme.contentTheme.primaryForeground; softWrap: false }
            }
        }
    }
}
