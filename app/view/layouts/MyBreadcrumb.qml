pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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

            Label {
                objectName: "breadcrumb:" + step.modelData.name
                text: step.modelData.name
                font.pixelSize: 13
                font.weight: Font.Medium
                font.letterSpacing: 0
                color: step.modelData.link ? LayoutColors.primary : LayoutColors.contentOnBackground
                MouseArea {
                    anchors.fill: parent
                    enabled: step.modelData.link
                    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: BreadcrumbTrail.open(step.modelData.route)
                }
            }
            LayoutIcon {
                visible: step.index < breadcrumb.trail.length - 1
                code: 57459
                size: 14
                color: LayoutColors.muted
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
