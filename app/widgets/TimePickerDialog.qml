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

    // A wheel as a reader meets it: a spin button named by what it turns,
    // its value the number shown under the band, told once as it turns (Qt
    // tells a change of an accessible item's `value` by itself). (Qt 6.4
    // gives a Tumbler its own role over the view's, so the wheel inside is
    // kept out of the tree.)
    component TimeWheel: Item {
        id: wheel
        required property string name
        required property int count
        required property int step
        property alias currentIndex: tumbler.currentIndex
        readonly property int value: tumbler.currentIndex * wheel.step
        readonly property int from: 0
        readonly property int to: (wheel.count - 1) * wheel.step
        readonly property int stepSize: wheel.step

        Layout.preferredWidth: 72
        Layout.preferredHeight: 180
        activeFocusOnTab: true
        Accessible.role: Accessible.SpinBox
        Accessible.name: wheel.name
        Keys.onPressed: event => picker.wheelKey(wheel, event)
        function accessibleIncreaseAction(): void { picker.turn(wheel, 1) }
        function accessibleDecreaseAction(): void { picker.turn(wheel, -1) }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: parent.height / tumbler.visibleItemCount
            radius: 8
            color: Theme.withAlpha(Theme.primaryColor, wheel.activeFocus ? 56 : 28)
        }
        Tumbler {
            id: tumbler
            anchors.fill: parent
            visibleItemCount: 5
            wrap: true
            clip: true
            // The wheel around it takes the keys, with its ring: a Tumbler
            // is a Tab stop of its own whatever its focus policy says, and
            // turned by Up and Down there as the wheel turned too.
            focusPolicy: Qt.NoFocus
            activeFocusOnTab: false
            Accessible.ignored: true
            model: wheel.count
            delegate: Item {
                id: entry
                required property int index
                readonly property int number: entry.index * wheel.step
                implicitWidth: entryText.implicitWidth
                implicitHeight: entryText.implicitHeight
                // Only the entries inside the wheel's window are drawn.
                visible: entry.parent !== null && entry.y >= -1
                         && entry.y + entry.height <= entry.parent.height + 1
                MyText {
                    id: entryText
                    anchors.centerIn: parent
                    text: (entry.number < 10 ? "0" : "") + entry.number
                    fontSize: 18
                    fontWeight: tumbler.currentIndex === entry.index ? 600 : undefined
                }
            }
        }
        FocusRing { radius: 8 }
    }


    function openAt(time: string): void {
        const now = new Date()
        const hour = DatePicking.hourOf(time) >= 0 ? DatePicking.hourOf(time) : now.getHours()
        const minute = DatePicking.minuteOf(time) >= 0 ? DatePicking.minuteOf(time) : now.getMinutes()
        hours.currentIndex = hour
        minutes.currentIndex = Math.floor(minute / Math.max(1, picker.minuteStep)) % picker.minuteCount
        picker.open()
    }

    function turn(wheel: TimeWheel, by: int): void {
        wheel.currentIndex = (wheel.currentIndex + by + wheel.count) % wheel.count
    }

    function wheelKey(wheel: TimeWheel, event: var): void {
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
    // The hours take the keys as it shows, with their ring: a key pressed
    // right after the one that opened it turns them.
    onVisibleChanged: if (picker.visible) FocusReturn.dialogShown(picker.contentItem, hours)
    // Closed, it gives the focus back to its field (or the control that asked).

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

            TimeWheel {
                id: hours
                objectName: picker._prefix.length > 0 ? picker._prefix + "Hours" : ""
                name: qsTrId("hours")
                count: 24
                step: 1
            }
            MyText {
                text: ":"
                fontSize: 22
                fontWeight: 600
            }
            TimeWheel {
                id: minutes
                objectName: picker._prefix.length > 0 ? picker._prefix + "Minutes" : ""
                name: qsTrId("minutes")
                count: picker.minuteCount
                step: Math.max(1, picker.minuteStep)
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
