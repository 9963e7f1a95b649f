pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's tabs page: seven sets of the tabs "Home", "Profile" and
// "Messages" over a view of three filler texts, each marking the selected
// tab its own way. A tap on a tab or a swipe of the view selects a tab; the
// controller keeps each set's selection and restyles only that set's labels.
GalleryPage {
    id: screen
    objectName: "TabScreen"

    readonly property TabBarController controller:
        ControllerRegistry.put("TabBarController", "") as TabBarController
    // The filler texts, read once for every tab's pages.
    readonly property var texts: screen.controller.dummyTexts
    readonly property color primary: Theme.color("primary")
    readonly property var sets: [
        { "name": "defaultTabs", "title": "Default Tabs", "style": "underline", "scrollable": true },
        { "name": "fullWidth", "title": "Full Width", "style": "underline", "scrollable": false },
        { "name": "backgroundIndicator", "title": "Background Indicator", "style": "background", "scrollable": true },
        { "name": "borderedIndicator", "title": "Bordered Indicator", "style": "bordered", "scrollable": true },
        { "name": "softIndicator", "title": "Soft Indicator", "style": "soft", "scrollable": true },
        { "name": "customIndicator1", "title": "Custom Indicator #1", "style": "rectangle", "scrollable": true },
        { "name": "customIndicator2", "title": "Custom Indicator #2", "style": "circle", "scrollable": true }
    ]
    readonly property var labels: ["Home", "Profile", "Messages"]

    title: "Tabs"

    Repeater {
        model: screen.sets
        // The grid lays out visible children: the delegates, not the Repeater.
        visible: false
        delegate: GallerySection {
            id: tabSet
            required property var modelData
            required property int index
            readonly property string style: tabSet.modelData.style
            // The selected tab as the controller last saw it.
            readonly property int selected: screen.controller.revision >= 0 ? screen.controller.tabIndex(tabSet.index) : 0
            objectName: tabSet.modelData.name
            sizes: "lg-6 md-12"
            paddingAll: 0
            elevation: tabSet.index === 6 ? 0.7 : 0.5

            MyText {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 12
                text: tabSet.modelData.title
                type: "titleMedium"
                fontWeight: 600
            }
            MyDivider {
                Layout.fillWidth: true
                implicitHeight: tabSet.index === 0 ? 20 : 28
            }
            TabBar {
                id: bar
                objectName: tabSet.modelData.name + "Bar"
                // A reader hears the strip by its set's title.
                Accessible.name: tabSet.modelData.title
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 12
                Layout.fillWidth: !tabSet.modelData.scrollable
                Layout.maximumWidth: tabSet.width - 32
                spacing: 0
                currentIndex: tabView.currentIndex
                onCurrentIndexChanged: screen.controller.onTabChanged(tabSet.index, bar.currentIndex)

                background: Item {}
                contentItem: ListView {
                    model: bar.contentModel
                    currentIndex: bar.currentIndex
                    spacing: bar.spacing
                    orientation: ListView.Horizontal
                    boundsBehavior: Flickable.StopAtBounds
                    flickableDirection: Flickable.AutoFlickIfNeeded
                    // The second custom set's strip does not scroll.
                    interactive: tabSet.style !== "circle"
                    clip: true
                    highlightFollowsCurrentItem: false

                    // Each style's mark, as large as the whole tab, moving
                    // with the selection: the underline over the tab, the
                    // boxes under its label.
                    Item {
                        x: bar.currentItem ? bar.currentItem.x : 0
                        width: bar.currentItem ? bar.currentItem.width : 0
                        height: bar.currentItem ? bar.currentItem.height : 0
                        z: tabSet.style === "underline" ? 2 : -1
                        Behavior on x {
                            NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
                        }
                        Rectangle {
                            visible: tabSet.style === "underline"
                            y: parent.height - 2
                            width: parent.width
                            height: 2
                            color: screen.primary
                        }
                        Rectangle {
                            objectName: tabSet.modelData.name + "Mark"
                            visible: tabSet.style === "background" || tabSet.style === "bordered" || tabSet.style === "soft"
                            anchors.fill: parent
                            radius: 4
                            color: tabSet.style === "background" ? screen.primary
                                 : tabSet.style === "soft" ? Theme.withAlpha(screen.primary, 40) : "transparent"
                            border.width: tabSet.style === "bordered" ? 1.2 : 0
                            border.color: screen.primary
                        }
                    }
                }

                Repeater {
                    model: screen.labels
                    delegate: TabButton {
                        id: tab
                        required property string modelData
                        required property int index
                        readonly property bool marked: tab.index === tabSet.selected
                        objectName: tabSet.modelData.name + ":" + tab.modelData
                        text: tab.modelData
                        // Tabs of a scrollable strip are as wide as their label;
                        // the bar shares its width among the others.
                        Component.onCompleted: if (tabSet.modelData.scrollable) tab.width = Qt.binding(() => tab.implicitWidth)
                        implicitHeight: 46
                        padding: 0
                        leftPadding: 16
                        rightPadding: 16
                        background: Item {}
                        contentItem: MyText {
                            objectName: tabSet.modelData.name + "Label:" + tab.modelData
                            text: tab.modelData
                            type: "bodyMedium"
                            fontWeight: tab.marked ? 600 : 500
                            textAlign: "center"
                            softWrap: false
                            color: !tab.marked ? Theme.theme.colorScheme.surfaceForeground
                                 : tabSet.style === "background" ? "white" : Theme.contentTheme.primary
                            label.y: (height - label.height) / 2
                        }
                        FocusRing { id: tabRing; parent: tab; shown: tabRing.keyFocus(tab); gap: -2 }
                    }
                }
            }
            MyTabIndicator {
                tabBar: bar
                visible: tabSet.style === "rectangle" || tabSet.style === "circle"
                indicatorStyle: tabSet.style === "circle" ? "circle" : "rectangle"
                indicatorColor: screen.primary
                indicatorHeight: 2
                indicatorWidth: 20
                yOffset: 40
                radius: 4
            }
            Item {
                visible: tabSet.index > 0
                implicitHeight: 16
            }
            // The selected tab's text: for a reader the words after the
            // strip, not a second tab list, and no Tab stop (the strip's
            // tabs choose it).
            SwipeView {
                id: tabView
                objectName: tabSet.modelData.name + "View"
                Accessible.ignored: true
                activeFocusOnTab: false
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 12
                implicitHeight: 100
                clip: true
                currentIndex: bar.currentIndex

                Repeater {
                    model: 3
                    delegate: Item {
                        id: page
                        required property int index
                        MyText {
                            objectName: tabSet.modelData.name + "Text:" + page.index
                            width: parent.width
                            text: screen.texts[page.index]
                            type: "bodySmall"
                            maxLines: 4
                            overflow: "ellipsis"
                        }
                    }
                }
            }
        }
    }
}
