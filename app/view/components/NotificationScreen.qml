pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's notifications page: sample toasts that close, and a
// customizer that composes a snack bar or a banner and shows it in the
// window's message area.
GalleryPage {
    id: screen
    objectName: "NotificationScreen"

    readonly property NotificationController controller:
        ControllerRegistry.put("NotificationController", "") as NotificationController

    // The input borders of the theme in use.
    readonly property var outline: UIMixin.outlineInputBorder
    readonly property var focusedOutline: UIMixin.focusedInputBorder

    title: "Notifications"

    GallerySection {
        objectName: "customContent"
        sizes: "lg-6"
        heading: "Custom Content"
        padding: MySpacing.nBottom(24)

        MyText {
            Layout.fillWidth: true
            text: "Basic"
            type: "titleMedium"
            fontWeight: 600
        }
        Item { implicitHeight: 20 }
        CustomNotificationContentOne {
            objectName: "toastOneSecondary"
            label: "Secondary toast"
            Layout.bottomMargin: 20
            tint: Theme.color("secondary")
        }
        CustomNotificationContentOne {
            objectName: "toastOnePrimary"
            label: "Primary toast"
            Layout.bottomMargin: 20
            tint: Theme.color("primary")
        }
        CustomNotificationContentTwo {
            objectName: "toastTwoPlain"
            label: "Toast with actions"
            Layout.bottomMargin: 20
        }
        CustomNotificationContentTwo {
            objectName: "toastTwoPrimary"
            label: "Primary toast with actions"
            Layout.bottomMargin: 20
            tint: Theme.color("primary")
        }
    }

    GallerySection {
        objectName: "customizer"
        sizes: "lg-6"
        paddingAll: 0
        borderRadiusAll: 8
        clipBehavior: "antiAlias"

        MyText {
            objectName: "customizerHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 23
            Layout.rightMargin: 23
            Layout.topMargin: 20
            Layout.bottomMargin: 8
            text: (screen.controller.isBanner ? "Banner" : "Toast") + " Customizer"
            type: "titleMedium"
            fontWeight: 600
        }
        MyDivider {
            Layout.fillWidth: true
            implicitHeight: 24
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 23
            Layout.rightMargin: 23
            Layout.bottomMargin: 23
            Layout.topMargin: 8
            spacing: 0

            Flow {
                Layout.fillWidth: true
                spacing: 16

                ChoiceField {
                    label: "Message Type"
                    options: [{ "value": false, "label": "Toast" }, { "value": true, "label": "Banner" }]
                    value: screen.controller.isBanner
                    onChosen: value => screen.controller.setBannerType(value)
                }
                ChoiceField {
                    label: "Color variation"
                    options: screen.controller.colorOptions
                    value: screen.controller.toastColor
                    onChosen: value => screen.controller.onChangeColor(value)
                }
                ChoiceField {
                    objectName: "floatingTypeField"
                    visible: !screen.controller.isBanner
                    label: "Floating Type"
                    options: [{ "value": "fixed", "label": "Fixed" }, { "value": "floating", "label": "Floating" }]
                    value: screen.controller.toastBehavior
                    onChosen: value => screen.controller.onChangeBehavior(value)
                }
            }

            MyText {
                Layout.fillWidth: true
                Layout.topMargin: 12
                text: "Title Text"
                type: "bodyMedium"
                fontWeight: 600
            }
            TextField {
                id: titleField
                cursorDelegate: FieldCursor {}
                objectName: "toastTextField"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: screen.controller.toastTextController.text
                onTextEdited: screen.controller.toastTextController.text = titleField.text
                placeholderText: "Toast Text"
                padding: 16
                font.family: "Poppins"
                font.pixelSize: 14
                color: Theme.theme.colorScheme.surfaceForeground
                placeholderTextColor: Theme.placeholderText
                Accessible.name: "Title Text"
                background: Rectangle {
                    radius: screen.outline.radius
                    color: Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 10)
                    border.width: titleField.activeFocus ? 2 : 1
                    border.color: titleField.activeFocus ? screen.focusedOutline.color : screen.outline.color
                }
            }

            MyText {
                Layout.fillWidth: true
                Layout.topMargin: 12
                text: "Actions"
                type: "bodyMedium"
                fontWeight: 600
            }
            MyCheckBox {
                id: closeIconBox
                objectName: "showCloseIconBox"
                Layout.topMargin: 8
                Layout.leftMargin: -8
                text: "Show Close Icon"
                checked: screen.controller.showCloseIcon
                font.family: "Poppins"
                font.pixelSize: 14
                topPadding: 0
                bottomPadding: 0
                // The box shows the controller's flag; a click asks for the other value.
                held: true
                onClicked: screen.controller.onChangeShowCloseIcon(!closeIconBox.checked)
            }
            MyCheckBox {
                id: secondBox
                objectName: "secondActionBox"
                Layout.leftMargin: -8
                text: screen.controller.isBanner ? "Show Leading Icon" : "Show ok Action"
                checked: screen.controller.isBanner ? screen.controller.showLeadingIcon : screen.controller.showOkAction
                font.family: "Poppins"
                font.pixelSize: 14
                topPadding: 0
                bottomPadding: 0
                held: true
                onClicked: screen.controller.onAction(!secondBox.checked)
            }

            MyText {
                Layout.fillWidth: true
                Layout.topMargin: 12
                text: "Timeout"
                type: "bodyMedium"
                fontWeight: 600
            }
            RowLayout {
                Layout.leftMargin: -8
                spacing: 0
                MySwitch {
                    id: sticky
                    objectName: "stickySwitch"
                    checked: screen.controller.isSticky
                    topPadding: 0
                    bottomPadding: 0
                    Accessible.name: "Infinite (∞)"
                    held: true
                    onClicked: screen.controller.onChangeSticky(!sticky.checked)
                }
                MyText {
                    text: "Infinite (∞)"
                    type: "bodyMedium"
                    fontWeight: 600
                    softWrap: false
                    TapHandler {
                        onTapped: screen.controller.onChangeSticky(!screen.controller.isSticky)
                    }
                }
            }

            MyButton {
                objectName: "showNotification"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                elevation: 0
                borderRadiusAll: 8
                padding: MySpacing.xy(20, 16)
                backgroundColor: Theme.color("primary")
                onClicked: screen.controller.show()
                MyText {
                    text: "Show"
                    type: "bodySmall"
                    color: "white"
                    softWrap: false
                }
            }
        }
    }

    GallerySection {
        objectName: "basic"
        sizes: "lg-6"
        heading: "Basic"

        MyContainer {
            objectName: "basicToast"
            visible: !screen.controller.basicToastHidden
            Layout.preferredWidth: 400
            Layout.maximumWidth: 400
            Layout.fillWidth: true
            paddingAll: 0
            borderRadiusAll: 4
            bordered: true
            clipBehavior: "antiAlias"

            ColumnLayout {
                width: parent.width
                spacing: 0
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: toastHeader.implicitHeight + 8
                    color: Theme.withAlpha(Theme.color("secondary"), 32)
                    RowLayout {
                        id: toastHeader
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        anchors.topMargin: 4
                        anchors.bottomMargin: 4
                        spacing: 12
                        Image {
                            Layout.preferredHeight: 20
                            Layout.preferredWidth: 20
                            fillMode: Image.PreserveAspectFit
                            source: Assets.url("assets/images/dummy/logo-sm.png")
                        }
                        MyText {
                            Layout.fillWidth: true
                            text: "Admin Template"
                            type: "bodySmall"
                            fontWeight: 600
                            maxLines: 1
                            overflow: "ellipsis"
                        }
                        MyText {
                            text: "Admin Template"
                            type: "bodySmall"
                            fontWeight: 600
                            softWrap: false
                        }
                        MyButton {
                            objectName: "basicToastClose"
                            form: "text"
                            tapTargetSize: "shrinkWrap"
                            padding: 6
                            backgroundColor: Theme.theme.colorScheme.surfaceForeground
                            Accessible.name: "Close"
                            onClicked: screen.controller.onShowBasicNotification()
                            MyIcon {
                                name: "x"
                                size: 12
                            }
                        }
                    }
                }
                MyDivider {
                    Layout.fillWidth: true
                    implicitHeight: 0
                }
                MyText {
                    Layout.fillWidth: true
                    Layout.margins: 8
                    text: "Hello, world! This is a toast message."
                    type: "bodyMedium"
                    fontWeight: 600
                }
            }
        }
    }
}
