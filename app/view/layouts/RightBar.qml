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

                Label {
                    text: "Settings"
                    color: LayoutColors.onPrimaryContainer
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    Layout.fillWidth: true
                }
                LayoutIcon {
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

            Label {
                text: "Color Scheme"
                font.pixelSize: 12
                font.weight: Font.DemiBold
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
                Label {
                    text: "Light"
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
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
                Label {
                    text: "Dark"
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: LayoutColors.contentOnBackground
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
