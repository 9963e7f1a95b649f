import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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
                    text: "Settings"
                    type: "labelLarge"
                    color: LayoutColors.onPrimaryContainer
                    Layout.fillWidth: true
                }
                MyIcon {
                    objectName: "rightBarClose"
                    code: 57777
                    size: 18
                    color: LayoutColors.onPrimaryContainer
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
                text: "Color Scheme"
                type: "labelMedium"
                color: LayoutColors.contentOnBackground
            }
            Item { Layout.preferredHeight: 12 }
            RowLayout {
                spacing: 12
                CustomSwitch {
                    objectName: "lightSwitch"
                    value: AppNotifier.themeMode === "light"
                    onSwitched: AppNotifier.setThemeMode("light")
                }
                MyText {
                    text: "Light"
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
                    value: AppNotifier.themeMode === "dark"
                    onSwitched: AppNotifier.setThemeMode("dark")
                }
                MyText {
                    text: "Dark"
                    type: "bodySmall"
                    fontWeight: 600
                    color: LayoutColors.contentOnBackground
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
