pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The language menu's content: a bordered box 125 wide, 8 inside its border,
// one entry per language, its flag (corners of 2) and its name; the current
// one is checked at the entry's end.
//   signal chosen(string code)
Rectangle {
    id: selector

    signal chosen(string code)

    readonly property real inset: 8 + selector.border.width

    implicitWidth: 125
    implicitHeight: column.implicitHeight + 2 * selector.inset
    color: LayoutColors.card
    border.color: LayoutColors.border
    radius: 4

    Column {
        id: column
        x: selector.inset
        y: selector.inset
        width: parent.width - 2 * selector.inset

        Repeater {
            model: Languages.list
            delegate: Rectangle {
                id: entry
                required property var modelData
                objectName: "language:" + modelData.code
                width: column.width
                height: Math.max(34, entryName.implicitHeight + 12)
                radius: Theme.buttonRadius
                color: area.containsMouse || entry.activeFocus ? Theme.withAlpha(Theme.primaryColor, area.pressed ? 40 : 20) : "transparent"
                activeFocusOnTab: true
                readonly property bool current: entry.modelData.code === AppNotifier.languageCode
                Accessible.role: Accessible.MenuItem
                Accessible.name: entry.modelData.name
                Accessible.checkable: true
                Accessible.checked: entry.current
                Accessible.onPressAction: selector.chosen(entry.modelData.code)
                Keys.onReturnPressed: selector.chosen(entry.modelData.code)
                Keys.onEnterPressed: selector.chosen(entry.modelData.code)
                Keys.onSpacePressed: selector.chosen(entry.modelData.code)
                FocusRing { gap: 0 }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    spacing: 8
                    Image {
                        objectName: "languageFlag"
                        Layout.preferredWidth: 18
                        Layout.preferredHeight: 14
                        // Drawn at twice its size, its corners 2 (4 of its pixels).
                        source: Assets.picture("assets/lang/" + entry.modelData.code + ".jpg", 4)
                        sourceSize.width: 36
                        sourceSize.height: 28
                        fillMode: Image.PreserveAspectCrop
                    }
                    MyText {
                        id: entryName
                        text: entry.modelData.name
                        type: "labelMedium"
                        color: LayoutColors.contentOnBackground
                        Layout.fillWidth: true
                    }
                }
                // Over the entry's end, clear of the longest name.
                MyIcon {
                    objectName: "languageChecked"
                    visible: entry.current
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: "check"
                    size: 12
                    color: LayoutColors.contentOnBackground
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: selector.chosen(entry.modelData.code)
                }
            }
        }
    }
}
