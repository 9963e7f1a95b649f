pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The trail at the end of a page's title row: the application's root item,
// then `items` ([{name, route, active}]), separated by chevrons. Items with a
// route that are not active are links through the kit router. Hidden on the
// smallest windows (below 576), where it takes no space.
Row {
    id: breadcrumb

    property var items: []
    readonly property var trail: BreadcrumbTrail.build(items)

    visible: (Window.width > 0 ? Window.width : width) >= 576
    spacing: 12

    Repeater {
        model: breadcrumb.trail
        delegate: Row {
            id: step
            required property var modelData
            required property int index
            spacing: 12

            MyText {
                objectName: "breadcrumb:" + step.modelData.name
                text: step.modelData.name
                type: "labelMedium"
                fontSize: 13
                fontWeight: 500
                letterSpacing: 0
                softWrap: false
                color: step.modelData.link ? LayoutColors.primaryText : Theme.theme.colorScheme.surfaceForeground
                // A link: Tab reaches it, Enter or Space follows it.
                activeFocusOnTab: step.modelData.link
                // A step that is not a link is a text: it offers a reader no action.
                Accessible.role: step.modelData.link ? Accessible.Link : Accessible.StaticText
                function accessiblePressAction(): void {
                    if (step.modelData.link)
                        BreadcrumbTrail.open(step.modelData.route)
                }
                Keys.onReturnPressed: BreadcrumbTrail.open(step.modelData.route)
                Keys.onEnterPressed: BreadcrumbTrail.open(step.modelData.route)
                Keys.onSpacePressed: BreadcrumbTrail.open(step.modelData.route)
                FocusRing { radius: 3 }
                MouseArea {
                    anchors.fill: parent
                    enabled: step.modelData.link
                    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: BreadcrumbTrail.open(step.modelData.route)
                }
            }
            MyIcon {
                visible: step.index < breadcrumb.trail.length - 1
                name: "chevronRight"
                size: 14
                color: LayoutColors.muted
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
