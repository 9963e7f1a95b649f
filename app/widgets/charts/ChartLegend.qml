pragma ComponentBehavior: Bound
import QtQuick
import Norvia

// The chart layer's legend: one item per entry ({name, color}) with its
// marker, centred under the plot. A click, or Space or Enter on an item with
// the focus, emits toggled(index); hidden entries are drawn faded. Items wrap
// to further lines (`wraps`) or stay on one line that scrolls sideways.
Item {
    id: legend

    property var entries: []
    property var hidden: []
    property bool wraps: true

    signal toggled(int index)

    implicitHeight: legend.wraps ? flow.implicitHeight : strip.height
    implicitWidth: legend.wraps ? flow.naturalWidth : strip.contentWidth

    component Entry: Item {
        id: entry
        required property int index
        required property var modelData
        readonly property bool off: legend.hidden.indexOf(entry.index) >= 0

        objectName: "legend:" + entry.modelData.name
        implicitWidth: row.implicitWidth + 12
        implicitHeight: Math.max(28, row.implicitHeight + 8)
        activeFocusOnTab: true
        opacity: entry.off ? 0.45 : 1
        Accessible.role: Accessible.CheckBox
        Accessible.name: entry.modelData.name
        Accessible.checked: !entry.off
        function accessiblePressAction(): void { legend.toggled(entry.index) }
        function accessibleToggleAction(): void { legend.toggled(entry.index) }

        Keys.onSpacePressed: legend.toggled(entry.index)
        Keys.onReturnPressed: legend.toggled(entry.index)
        Keys.onEnterPressed: legend.toggled(entry.index)

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                radius: 5
                color: entry.modelData.color
            }
            MyText {
                anchors.verticalCenter: parent.verticalCenter
                text: entry.modelData.name
                type: "bodySmall"
                fontWeight: 500
                softWrap: false
                decoration: entry.off ? "lineThrough" : "none"
            }
        }
        TapHandler {
            cursorShape: Qt.PointingHandCursor
            onTapped: legend.toggled(entry.index)
        }
        FocusRing {}
    }

    Flow {
        id: flow
        // All items on one line: as wide as they are, centred; otherwise
        // the whole width, wrapping.
        readonly property real naturalWidth: {
            let sum = 0
            for (let i = 0; i < entryRepeater.count; ++i) {
                const item = entryRepeater.itemAt(i)
                if (item !== null)
                    sum += item.implicitWidth + (i > 0 ? flow.spacing : 0)
            }
            return sum
        }
        visible: legend.wraps
        x: Math.max(0, (legend.width - flow.naturalWidth) / 2)
        width: legend.width - flow.x
        spacing: 4
        Repeater {
            id: entryRepeater
            model: legend.wraps ? legend.entries : []
            delegate: Entry {}
        }
    }

    ListView {
        id: strip
        visible: !legend.wraps
        orientation: ListView.Horizontal
        width: Math.min(legend.width, strip.contentWidth)
        height: 30
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        spacing: 4
        model: legend.wraps ? [] : legend.entries
        delegate: Entry {}
    }
}
