pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's alerts page: alert boxes in every colour of the palette in
// five styles, alerts the user dismisses one by one, and a live alert dialog.
GalleryPage {
    id: screen
    objectName: "AlertScreen"

    readonly property AlertController controller: ControllerRegistry.put("AlertController", "") as AlertController
    // The palette under the alerts' labels, in order.
    readonly property var colors: [
        { "label": "Primary", "name": "primary" }, { "label": "Secondary", "name": "secondary" },
        { "label": "Success", "name": "success" }, { "label": "Error", "name": "danger" },
        { "label": "Warning", "name": "warning" }, { "label": "Info", "name": "info" },
        { "label": "Pink", "name": "pink" }, { "label": "Purple", "name": "purple" },
        { "label": "Light", "name": "light" }, { "label": "Dark", "name": "dark" }
    ]

    title: "Alerts"
    contentPadding: false

    // Texts take their alert's colour, the light alert's the dark one, in
    // both themes: the page shows those colours as they are.
    function textColor(label: string, color: color): color {
        return label === "Light" ? Theme.color("dark") : color
    }

    function _showAlertDialog(): void {
        (liveAlertDialog.createObject(screen) as RoutePopup).open()
    }

    GallerySection {
        objectName: "defaultAlert"
        sizes: "lg-6 md-6"
        heading: "Default Alert"
        headingType: "bodyMedium"
        headingGap: 16
        spacing: 16

        Repeater {
            model: screen.colors
            delegate: MyContainer {
                id: defaultAlert
                required property var modelData
                readonly property color tint: Theme.color(defaultAlert.modelData.name)
                readonly property color ink: screen.textColor(defaultAlert.modelData.label, defaultAlert.tint)
                Layout.fillWidth: true
                paddingAll: 12
                color: Theme.withAlpha(defaultAlert.tint, 51)
                bordered: true
                borderColor: defaultAlert.tint

                RowLayout {
                    width: parent.width
                    spacing: 0
                    MyText {
                        text: defaultAlert.modelData.label + " - "
                        type: "bodySmall"
                        fontWeight: 600
                        color: defaultAlert.ink
                        softWrap: false
                    }
                    MyText {
                        Layout.fillWidth: true
                        text: "A Simple " + defaultAlert.modelData.label + " alert--Check it out!"
                        type: "bodySmall"
                        muted: true
                        color: defaultAlert.ink
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                    }
                }
            }
        }
    }

    GallerySection {
        objectName: "dismissingAlerts"
        sizes: "lg-6 md-6"
        heading: "Dismissing Alerts"
        headingType: "bodyMedium"
        headingGap: 16

        Repeater {
            model: screen.controller.colorVariants
            delegate: MyContainer {
                id: dismissible
                required property var modelData
                required property int index
                readonly property color ink: dismissible.modelData.colorName === "Light" ? Theme.color("dark") : "white"
                objectName: "dismissibleAlert:" + dismissible.modelData.colorName
                Layout.fillWidth: true
                Layout.bottomMargin: 15
                paddingAll: 12
                color: screen.controller.variantColor(dismissible.modelData.color)

                RowLayout {
                    width: parent.width
                    spacing: 0
                    MyText {
                        text: dismissible.modelData.colorName + " - "
                        type: "bodySmall"
                        fontWeight: 600
                        color: dismissible.ink
                        softWrap: false
                    }
                    MyText {
                        Layout.fillWidth: true
                        text: "A Simple " + dismissible.modelData.colorName + " alert--Check it out!"
                        type: "bodySmall"
                        muted: true
                        color: dismissible.ink
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                    }
                    MyIcon {
                        objectName: "dismissAlert:" + dismissible.modelData.colorName
                        name: "x"
                        size: 17
                        color: dismissible.ink
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        // Named by its alert: nine of them stand one under another.
                        Accessible.name: "Close: " + dismissible.modelData.colorName + " - A Simple "
                                         + dismissible.modelData.colorName + " alert--Check it out!"
                        Accessible.ignored: false
                        function accessiblePressAction(): void { screen.controller.removeColorToggle(dismissible.index) }
                        Keys.onSpacePressed: screen.controller.removeColorToggle(dismissible.index)
                        Keys.onReturnPressed: screen.controller.removeColorToggle(dismissible.index)
                        FocusRing { border.color: dismissible.ink }
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -6
                            cursorShape: Qt.PointingHandCursor
                            onClicked: screen.controller.removeColorToggle(dismissible.index)
                        }
                    }
                }
            }
        }
    }

    GallerySection {
        objectName: "customAlerts"
        sizes: "lg-6 md-6"
        heading: "Custom Alerts"
        headingType: "bodyMedium"
        headingGap: 16
        spacing: 16

        Repeater {
            model: screen.colors
            delegate: MyContainer {
                id: customAlert
                required property var modelData
                readonly property color tint: Theme.color(customAlert.modelData.name)
                readonly property color ink: screen.textColor(customAlert.modelData.label, customAlert.tint)
                Layout.fillWidth: true
                paddingAll: 12
                bordered: true
                borderColor: customAlert.tint

                Flow {
                    width: parent.width
                    MyText {
                        text: "This is a "
                        type: "bodySmall"
                        muted: true
                        color: customAlert.ink
                        softWrap: false
                    }
                    MyText {
                        text: customAlert.modelData.label + " "
                        type: "bodySmall"
                        fontWeight: 600
                        color: customAlert.ink
                        softWrap: false
                    }
                    MyText {
                        text: "alert--Check it out!"
                        type: "bodySmall"
                        muted: true
                        color: customAlert.ink
                        softWrap: false
                    }
                }
            }
        }
    }

    GallerySection {
        objectName: "linkColor"
        sizes: "lg-6 md-6"
        heading: "Link Color"
        headingType: "bodyMedium"
        headingGap: 16
        spacing: 16

        Repeater {
            model: screen.colors
            delegate: MyContainer {
                id: linkAlert
                required property var modelData
                readonly property color tint: Theme.color(linkAlert.modelData.name)
                readonly property color ink: screen.textColor(linkAlert.modelData.label, linkAlert.tint)
                Layout.fillWidth: true
                paddingAll: 12
                color: Theme.withAlpha(linkAlert.tint, 51)
                bordered: true
                borderColor: linkAlert.tint

                RowLayout {
                    width: parent.width
                    spacing: 4
                    MyText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: implicitWidth
                        Layout.maximumWidth: implicitWidth
                        text: "A simple " + linkAlert.modelData.label + " alert with"
                        type: "bodySmall"
                        muted: true
                        color: linkAlert.ink
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                    }
                    MyText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: implicitWidth
                        Layout.maximumWidth: implicitWidth
                        text: "an example link."
                        type: "bodySmall"
                        fontWeight: 800
                        color: linkAlert.ink
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                    MyText {
                        id: rest
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        // Room for its ellipsis at least: with less it would
                        // vanish without a sign that it is there.
                        Layout.minimumWidth: Math.ceil(dots.advanceWidth)
                        text: "Give it a click if you like"
                        type: "bodySmall"
                        muted: true
                        color: linkAlert.ink
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                        TextMetrics {
                            id: dots
                            font: rest.label.font
                            text: "\u2026"
                        }
                    }
                }
            }
        }
    }

    GallerySection {
        objectName: "iconWithAlert"
        sizes: "lg-6 md-6"
        heading: "Icons with Alerts"
        headingType: "bodyMedium"
        headingGap: 16
        spacing: 16

        Repeater {
            model: [
                { "label": "Success", "name": "success", "glyph": "check" },
                { "label": "Danger", "name": "danger", "glyph": "circleX" },
                { "label": "Warning", "name": "warning", "glyph": "triangleAlert" },
                { "label": "Info", "name": "info", "glyph": "info" }
            ]
            delegate: MyContainer {
                id: iconAlert
                required property var modelData
                readonly property color tint: Theme.color(iconAlert.modelData.name)
                Layout.fillWidth: true
                paddingAll: 12
                color: Theme.withAlpha(iconAlert.tint, 51)
                bordered: true
                borderColor: iconAlert.tint

                RowLayout {
                    width: parent.width
                    spacing: 12
                    MyIcon {
                        name: iconAlert.modelData.glyph
                        size: 16
                        color: iconAlert.tint
                    }
                    Flow {
                        Layout.fillWidth: true
                        MyText {
                            text: "This is "
                            type: "bodySmall"
                            muted: true
                            softWrap: false
                        }
                        MyText {
                            text: iconAlert.modelData.label + " "
                            type: "bodySmall"
                            fontWeight: 600
                            softWrap: false
                        }
                        MyText {
                            text: "alert - check it out!"
                            type: "bodySmall"
                            muted: true
                            softWrap: false
                        }
                    }
                }
            }
        }
    }

    GallerySection {
        objectName: "additionalContent"
        sizes: "lg-6 md-6"
        heading: "Additional content"
        headingType: "bodyMedium"
        headingGap: 16

        MyContainer {
            id: wellDone
            readonly property color tint: Theme.color("info")
            Layout.fillWidth: true
            color: Theme.withAlpha(wellDone.tint, 51)
            bordered: true
            borderColor: wellDone.tint

            ColumnLayout {
                width: parent.width
                spacing: 0
                MyContainer {
                    Layout.alignment: Qt.AlignHCenter
                    shape: "circle"
                    paddingAll: 8
                    color: wellDone.tint
                    bordered: true
                    borderColor: wellDone.tint
                    MyIcon {
                        name: "check"
                        size: 20
                        color: "white"
                    }
                }
                MyText {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    text: "Well Done!"
                    type: "titleMedium"
                    fontWeight: 600
                    textAlign: "center"
                    color: wellDone.tint
                }
                MyText {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    text: "Aww yeah, you successfully read this important alert message. This example text is going to run a bit longer so that you can see how spacing within an alert works with this kind of content."
                    type: "bodySmall"
                    textAlign: "center"
                    muted: true
                    color: wellDone.tint
                }
                MyDivider {
                    Layout.fillWidth: true
                    implicitHeight: 20
                    thickness: 0.5
                    color: wellDone.tint
                }
                MyText {
                    Layout.fillWidth: true
                    text: "Whenever you need to, be sure to use margin utilities to keep things nice and tidy."
                    type: "bodySmall"
                    textAlign: "center"
                    muted: true
                    color: wellDone.tint
                }
            }
        }
    }

    GallerySection {
        objectName: "liveAlert"
        sizes: "lg-6 md-6"
        heading: "Live Alert"
        headingType: "bodyMedium"
        headingGap: 16

        MyButton {
            objectName: "showLiveAlert"
            elevation: 0
            borderRadiusAll: 8
            backgroundColor: Theme.color("primary")
            onClicked: screen._showAlertDialog()
            MyText {
                text: "Show live alert"
                type: "bodyMedium"
                color: "white"
                softWrap: false
            }
        }
    }

    Component {
        id: liveAlertDialog

        RoutePopup {
            id: alertDialog
            objectName: "liveAlertDialog"
            accessibleName: "Alert"
            destroyOnClose: true
            radius: 12
            // The middle third of the window.
            insets: MySpacing.xy((alertDialog.parent ? alertDialog.parent.width : 0) / 3, 0)
            minWidth: 0
            maxWidth: 100000

            ColumnLayout {
                width: alertDialog.availableWidth
                spacing: 0
                MyText {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.topMargin: 24
                    text: "Alert"
                    type: "titleMedium"
                    fontWeight: 600
                }
                MyText {
                    objectName: "liveAlertText"
                    Layout.fillWidth: true
                    Layout.margins: 24
                    Layout.topMargin: 20
                    text: screen.controller.dummyTexts[0]
                    type: "bodyMedium"
                    fontWeight: 600
                    maxLines: 3
                    overflow: "ellipsis"
                }
                MyButton {
                    objectName: "liveAlertClose"
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: 8
                    Layout.bottomMargin: 8
                    form: "text"
                    backgroundColor: Theme.primaryColor
                    onClicked: alertDialog.finish()
                    MyText {
                        text: "Close"
                        fontWeight: 600
                        softWrap: false
                    }
                }
            }
        }
    }
}
