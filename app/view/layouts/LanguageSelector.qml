pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The language menu's content: one entry per language, flag and name; the
// current one is checked.
//   signal chosen(string code)
Rectangle {
    id: selector

    signal chosen(string code)

    implicitWidth: 140
    implicitHeight: column.implicitHeight + 16
    color: LayoutColors.card
    border.color: LayoutColors.border
    radius: 4

    Column {
        id: column
        x: 8
        y: 8
        width: parent.width - 16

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
                        Layout.preferredWidth: 18
                        Layout.preferredHeight: 14
                        source: Assets.url("assets/lang/" + entry.modelData.code + ".jpg")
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
                    MyIcon {
                        objectName: "languageChecked"
                        visible: entry.current
                        name: "check"
                        size: 14
                        color: LayoutColors.contentOnBackground
                        Layout.rightMargin: 6
                    }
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
