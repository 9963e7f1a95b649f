import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The theme panel: the choice between the light and the dark mode. Choosing
// one changes the whole application; the layout then closes the panel.
Rectangle {
    id: rightBar

    signal closeRequested()

    implicitWidth: 280
    color: LayoutColors.surface

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            color: LayoutColors.primaryContainer

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24

                MyText {
                    text: qsTrId("settings")
                    type: "labelLarge"
                    color: LayoutColors.primaryContainerForeground
                    Layout.fillWidth: true
                }
                MyIcon {
                    id: closeGlyph
                    objectName: "rightBarClose"
                    name: "x"
                    size: 18
                    color: LayoutColors.primaryContainerForeground
                    // A button: Tab reaches it, Enter or Space closes the panel.
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.ignored: false
                    Accessible.name: qsTrId("close")
                    function accessiblePressAction(): void { rightBar.closeRequested() }
                    Keys.onReturnPressed: rightBar.closeRequested()
                    Keys.onEnterPressed: rightBar.closeRequested()
                    Keys.onSpacePressed: rightBar.closeRequested()
                    FocusRing { color: "transparent"; border.color: LayoutColors.primaryContainerForeground }
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6
                        cursorShape: Qt.PointingHandCursor
                        onClicked: rightBar.closeRequested()
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 24
            spacing: 0

            MyText {
                text: qsTrId("color_scheme")
                type: "labelMedium"
                color: LayoutColors.contentOnBackground
            }
            Item { Layout.preferredHeight: 12 }
            RowLayout {
                spacing: 12
                CustomSwitch {
                    objectName: "lightSwitch"
                    label: qsTrId("light")
                    value: AppNotifier.themeMode === AppNotifier.Light
                    onSwitched: AppNotifier.setThemeMode(AppNotifier.Light)
                }
                MyText {
                    text: qsTrId("light")
                    type: "bodySmall"
                    fontWeight: 600
                    color: LayoutColors.contentOnBackground
                }
            }
            Item { Layout.preferredHeight: 8 }
            RowLayout {
                spacing: 12
                CustomSwitch {
                    objectName: "darkSwitch"
                    label: qsTrId("dark")
                    value: AppNotifier.themeMode === AppNotifier.Dark
                    onSwitched: AppNotifier.setThemeMode(AppNotifier.Dark)
                }
                MyText {
                    text: qsTrId("dark")
                    type: "bodySmall"
                    fontWeight: 600
                    color: LayoutColors.contentOnBackground
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
