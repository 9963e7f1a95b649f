pragma ComponentBehavior: Bound
import QtQuick
import Norvia.Core

// The decorated box behind MyContainer and MyCard (see their files for the
// properties). Children go inside the padding, and a border adds its width to
// the padding (a box with padding 11 and a 1-wide border holds its children
// where one with padding 12 and none does); unless width/height are set, the
// box takes the widest implicit width and the tallest height of its children
// (a child bound to the box's width does not size it).
Item {
    id: root

    default property alias content: inner.data

    property var borderRadius
    property real borderRadiusAll: Theme.containerRadius
    property real paddingAll: 16
    property var padding
    property real marginAll: 0
    property var margin
    property color color: Theme.theme.cardColor
    property bool bordered: false
    property var border
    property color borderColor: Theme.theme.dividerColor
    property string clipBehavior: "none"
    property string shape: "rectangle"
    property int alignment: 0
    property MyShadow shadow: null

    signal tap()

    // A box whose tap a page handles is a control: Tab reaches it, Enter or
    // Space taps it, and a reader names it by its first text (a page may name
    // it with `accessibleName`). Boxes that take the focus themselves (a
    // SquareButton) keep their own ways. A box that stands for a control
    // doing nothing (a gallery's chip without an action) says `tappable:
    // false`: it takes no tap.
    property string accessibleName
    property bool tappable: true
    Component.onCompleted: {
        if (!root.activeFocusOnTab && root.tappable && MyKit.handled(root, "tap"))
            Qt.createComponent("KitTapTarget.qml").createObject(root, { box: root })
    }

    readonly property var _padding: MySpacing.insets(root.padding, MySpacing.all(root.paddingAll))
    readonly property var _margin: MySpacing.insets(root.margin, MySpacing.all(root.marginAll))
    readonly property bool _circle: root.shape === "circle"
    readonly property var _corners: root._circle ? null
        : (root.borderRadius !== undefined && root.borderRadius !== null)
          ? { topLeft: root.borderRadius.topLeft || 0, topRight: root.borderRadius.topRight || 0,
              bottomLeft: root.borderRadius.bottomLeft || 0, bottomRight: root.borderRadius.bottomRight || 0 }
          : { topLeft: root.borderRadiusAll, topRight: root.borderRadiusAll,
              bottomLeft: root.borderRadiusAll, bottomRight: root.borderRadiusAll }
    readonly property bool _uniform: root._corners === null
        || (root._corners.topLeft === root._corners.topRight && root._corners.topLeft === root._corners.bottomLeft
            && root._corners.topLeft === root._corners.bottomRight)
    readonly property real _radius: root._circle ? Math.min(box.width, box.height) / 2
                                                  : (root._corners ? root._corners.topLeft : 0)
    readonly property real _borderWidth: root.bordered ? (root.border && root.border.width !== undefined ? root.border.width : 1) : 0
    readonly property color _borderColor: root.bordered && root.border && root.border.color !== undefined
                                          ? root.border.color : root.borderColor

    // As a Pane does: the children's implicit widths (a child that fills the
    // box's width must not size the box) and their heights.
    readonly property real _contentWidth: {
        let widest = 0
        for (let i = 0; i < inner.children.length; ++i)
            widest = Math.max(widest, inner.children[i].implicitWidth)
        return widest
    }
    readonly property real _contentHeight: {
        let tallest = 0
        for (let i = 0; i < inner.children.length; ++i)
            tallest = Math.max(tallest, inner.children[i].height)
        return tallest
    }

    implicitWidth: root._contentWidth + root._padding.left + root._padding.right + 2 * root._borderWidth
                   + root._margin.left + root._margin.right
    implicitHeight: root._contentHeight + root._padding.top + root._padding.bottom + 2 * root._borderWidth
                    + root._margin.top + root._margin.bottom

    KitShadow {
        target: box
        visible: root.shadow !== null
        radius: root._radius
        spread: root.shadow ? root.shadow.spreadRadius : 0
        blur: root.shadow ? root.shadow.blurRadius : 0
        offsetX: root.shadow ? root.shadow.offsetX : 0
        offsetY: root.shadow ? root.shadow.offsetY : 0
        alpha: root.shadow ? root.shadow.alpha : 0
        color: Theme.theme.shadowColor
    }

    Item {
        id: box
        x: root._margin.left
        y: root._margin.top
        width: Math.max(0, root.width - root._margin.left - root._margin.right)
        height: Math.max(0, root.height - root._margin.top - root._margin.bottom)
        clip: root.clipBehavior !== "none"

        Rectangle {
            anchors.fill: parent
            visible: root._uniform
            color: root.color
            radius: root._radius
            border.width: root._borderWidth
            border.color: root._borderColor
        }
        // Corners of different radii need a painted item: built only for them.
        LazyLoader {
            anchors.fill: parent
            active: !root._uniform
            component: CornerBox {
                color: root.color
                borderWidth: root._borderWidth
                borderColor: root._borderColor
                topLeftRadius: root._corners ? root._corners.topLeft : 0
                topRightRadius: root._corners ? root._corners.topRight : 0
                bottomLeftRadius: root._corners ? root._corners.bottomLeft : 0
                bottomRightRadius: root._corners ? root._corners.bottomRight : 0
            }
        }

        Item {
            id: inner
            x: root._padding.left + root._borderWidth
            y: root._padding.top + root._borderWidth
            width: Math.max(0, box.width - root._padding.left - root._padding.right - 2 * root._borderWidth)
            height: Math.max(0, box.height - root._padding.top - root._padding.bottom - 2 * root._borderWidth)

            // With an alignment the (first) child is placed in the free space.
            readonly property Item _first: inner.children.length > 0 ? inner.children[0] : null
            Binding {
                when: root.alignment !== 0 && inner._first !== null
                target: inner._first
                property: "x"
                value: (root.alignment & Qt.AlignRight) ? inner.width - inner._first.width
                     : (root.alignment & Qt.AlignHCenter) ? (inner.width - inner._first.width) / 2 : 0
            }
            Binding {
                when: root.alignment !== 0 && inner._first !== null
                target: inner._first
                property: "y"
                value: (root.alignment & Qt.AlignBottom) ? inner.height - inner._first.height
                     : (root.alignment & Qt.AlignVCenter) ? (inner.height - inner._first.height) / 2 : 0
            }
        }

        // A tap gives no visual feedback.
        TapHandler {
            enabled: root.tappable
            onTapped: root.tap()
        }
    }
}
