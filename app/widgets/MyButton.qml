import QtQuick
import Norvia.Core

// MyButton: the kit's buttons; the children are its content (usually a MyText).
//   form             "elevated" (default: square corners, elevation 4),
//                    "text", "outlined" (radius 4, no elevation),
//                    "block" (full width, elevation 0, radius 4, padding 24/16),
//                    "rounded" (elevation 0, radius 4)
//   type (read-only) "elevated", "outlined" or "text"
//   onClicked        the tap handler; set `enabled: false` for a button that
//                    has none (an elevated one then fades and loses its
//                    elevation)
//   block            fill the parent's width (set by the "block" form)
//   padding          a number or MySpacing insets around the content
//   elevation        elevated buttons: ×1.5 hovered, ×2 pressed, 0 disabled
//   borderRadiusAll  corner radius
//   backgroundColor  default the theme's primary colour
//   borderColor      outlined buttons' 1-pixel border (default transparent)
//   tapTargetSize    "padded" (at least 48 high, default) or "shrinkWrap"
//   splashColor      the pressed overlay (default on-primary at alpha 36 for
//                    elevated buttons, the background colour at alpha 40 else)
//   foregroundColor  (read-only) the colour of the content the button itself
//                    colours (a glyph that takes it): on-primary on elevated
//                    buttons, the border colour at alpha 40 on outlined ones,
//                    the background colour on text buttons
//   toolTip          the words of a glyph-only button: shown while it is
//                    hovered or reached by Tab, and its name for a screen reader
// The keyboard focus (Tab) shows a ring around the button; Enter or Space
// presses it. A screen reader names it by the first text of its content
// (the tooltip where it has none), unless the page sets Accessible.name.
Item {
    id: root

    default property alias content: holder.data

    property string form: "elevated"
    readonly property string type: root.form === "text" || root.form === "outlined" ? root.form : "elevated"
    property bool block: root.form === "block"
    property var padding
    property real elevation: root.form === "elevated" || root.form === "text" || root.form === "outlined" ? 4 : 0
    property real borderRadiusAll: root.form === "elevated" ? 0 : Theme.buttonRadius
    property color backgroundColor: Theme.theme.primaryColor
    property color borderColor: "transparent"
    property string tapTargetSize: "padded"
    property color splashColor: root.type === "elevated" ? Theme.withAlpha(Theme.theme.colorScheme.primaryForeground, 36)
                                                         : Theme.withAlpha(root.backgroundColor, 40)
    readonly property color foregroundColor: root.type === "outlined" ? Theme.withAlpha(root.borderColor, 40)
                                           : root.type === "text" ? root.backgroundColor
                                           : Theme.theme.colorScheme.primaryForeground
    readonly property bool pressed: area.pressed
    readonly property bool hovered: area.containsMouse
    property string toolTip: ""

    signal clicked()

    readonly property string _contentText: FaceText.of(holder)

    readonly property var _padding: MySpacing.insets(root.padding,
        root.form === "block" ? MySpacing.xy(24, 16) : MySpacing.xy(16, 8))
    // The compact density takes 16 off the standard 64 × 36 minimum.
    readonly property real _visualHeight: Math.max(20, holder.height + root._padding.top + root._padding.bottom)
    readonly property real _elevation: root.type !== "elevated" ? 0
                                     : !root.enabled ? 0
                                     : root.pressed ? 2 * root.elevation
                                     : root.hovered ? 1.5 * root.elevation : root.elevation

    implicitWidth: Math.max(48, holder.width + root._padding.left + root._padding.right)
    implicitHeight: root.tapTargetSize === "padded" ? Math.max(48, root._visualHeight) : root._visualHeight
    width: root.block && root.parent ? root.parent.width : implicitWidth
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root._contentText.length > 0 ? root._contentText : root.toolTip
    function accessiblePressAction(): void { if (root.enabled) root.clicked() }
    // The tooltip (ButtonTip), built the first time the button has words for one.
    property Item _tip: null
    function _buildTip(): void {
        if (root._tip === null && root.toolTip.length > 0 && MyKit.canBuildIn(root))
            root._tip = Qt.createComponent("ButtonTip.qml").createObject(root, { button: root })
    }
    onToolTipChanged: root._buildTip()
    Keys.onSpacePressed: if (root.enabled) root.clicked()
    Keys.onReturnPressed: if (root.enabled) root.clicked()
    Keys.onEnterPressed: if (root.enabled) root.clicked()

    Item {
        id: visual
        width: root.width
        height: root._visualHeight
        anchors.verticalCenter: parent.verticalCenter

        KitShadow {
            target: face
            visible: root._elevation > 0
            radius: root.borderRadiusAll
            blur: root._elevation
            offsetY: root._elevation / 2
            color: root.backgroundColor
            alpha: 90
        }

        Rectangle {
            id: face
            anchors.fill: parent
            radius: root.borderRadiusAll
            color: root.type !== "elevated" ? "transparent"
                 : root.enabled ? root.backgroundColor : Theme.withAlpha(root.backgroundColor, 100)
            border.width: root.type === "outlined" ? 1 : 0
            border.color: root.borderColor
        }

        Rectangle {
            anchors.fill: parent
            radius: root.borderRadiusAll
            color: root.splashColor
            visible: root.pressed
        }

        FocusRing {
            shown: root.activeFocus
            radius: root.borderRadiusAll + 3
            // On a filled button the ring stands apart from its face.
            gap: root.type === "elevated" ? 4 : 3
        }

        Item {
            id: holder
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.enabled
        hoverEnabled: true
        cursorShape: MyKit.pointingHand
        onClicked: root.clicked()
    }
}
