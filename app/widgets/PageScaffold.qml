pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A signed-in page's scaffold: the title row (title, the page's tools, the
// breadcrumb), then one of four states: loading (a spinner), failed (the
// failure and a Retry button), empty (a text in a card) or the content (the
// children). With a list controller, loading and failure come from it, Retry
// reloads, and opening the page again reloads a list whose load failed. The
// empty state shows only after a load that succeeded with nothing: while the
// newest load failed, the failure stands in its place.
//   title, breadcrumb     the title and the trail after the root ([{name, route}])
//   list                  the page's ListController (optional)
//   loading, failureText  the states, when not taken from `list` (bind
//                         failureText to a failure only while the page has
//                         nothing to show)
//   empty, emptyText      the empty state
//   tools                 items placed in the title row (before the breadcrumb)
//   titleTools            items right after the title (16 after it); the
//                         rest of the row then stands at its right end
//   spread                the title row's items stand across its width with
//                         equal gaps between them (12 at least): the title
//                         at its start, the breadcrumb at its end
//   refreshName           a refresh glyph in the title row, by this objectName
//                         ("" for none): it calls the list's refresh(), or
//                         signal refreshRequested() on a page without one
//   signal retryRequested() Retry on a page without a list controller
//   fill                  the content fills the page's height (a table that
//                         scrolls by itself) instead of scrolling with the page
//   missingText           a page that shows one record, opened without one or
//                         with one the gateway does not have (its load's
//                         SideLoad::missing(), a 404): what is missing, shown
//                         in place of everything else, with a button
//                         (`backText`) that opens `backRoute`
MainLayout {
    id: scaffold

    property string title
    property var breadcrumb: []
    property ListController list: null
    property bool loading: scaffold.list ? scaffold.list.loading : false
    // The newest load failed and left nothing to show: the failure stands where
    // the list (or its empty text) would. A failed reload of a shown list keeps
    // the list (the snack bar has said it).
    property string failureText: scaffold.list && scaffold.list.failed ? scaffold.list.failureText : ""
    property bool empty: false
    property string emptyText
    property bool fill: false
    default property alias body: bodyHolder.data
    property alias tools: toolRow.data
    property alias titleTools: titleToolRow.data
    property string refreshName
    property bool spread: false
    property string missingText
    property string backText
    property string backRoute

    // The page's heading: it takes the focus when the page opens (a reader
    // names the page by it), and Tab goes on from it to the first control.
    readonly property Item heading: pageTitle

    signal retryRequested()
    signal refreshRequested()

    // The gap between the title row's items when they are spread: what the
    // row leaves of its width, beyond the items' own widths, shared among the
    // gaps (12 at least).
    readonly property real _spreadGap: {
        if (!scaffold.spread)
            return 12
        let taken = pageTitle.implicitWidth
        let items = 1
        const tools = toolRow.visibleChildren
        for (let i = 0; i < tools.length; ++i) {
            taken += tools[i].implicitWidth
            ++items
        }
        for (const item of [refreshButton, breadcrumbTrail]) {
            if (item.visible) {
                taken += item.implicitWidth
                ++items
            }
        }
        const rowWidth = scaffold.width - 2 * Theme.flexSpacing
        return items > 1 ? Math.max(12, Math.floor((rowWidth - taken) / (items - 1))) : 12
    }

    readonly property int state_: scaffold.missingText.length > 0 ? 4 : scaffold.loading ? 1
                                  : scaffold.failureText.length > 0 ? 2 : scaffold.empty ? 3 : 0

    interactive: !scaffold.fill || contentHeight > height
    // The heading takes the focus when the page opens; a control the focus
    // comes back to waits while the page reads its list.
    FocusPlace.heading: pageTitle
    FocusPlace.loading: scaffold.loading

    Component.onCompleted: if (scaffold.list) scaffold.list.pageOpened()

    ColumnLayout {
        id: page
        width: scaffold.width
        height: scaffold.fill ? Math.max(scaffold.height - scaffold.topMargin - scaffold.bottomMargin, 360)
                              : implicitHeight
        spacing: Theme.flexSpacing

        RowLayout {
            id: titleRow
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            spacing: scaffold._spreadGap

            MyText {
                id: pageTitle
                objectName: "pageTitle"
                Accessible.role: Accessible.Heading
                // Until a record's name has come, the trail's last item names the page.
                Accessible.name: scaffold.title.length > 0 ? scaffold.title
                               : scaffold.breadcrumb.length > 0 ? String(scaffold.breadcrumb[scaffold.breadcrumb.length - 1].name ?? "") : ""
                Layout.fillWidth: !titleToolRow.visible && !scaffold.spread
                text: scaffold.title
                type: "titleMedium"
                fontSize: 18
                fontWeight: 600
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
                // Around the words, not the row the title may fill.
                FocusRing {
                    anchors.fill: undefined
                    x: -gap
                    y: -gap
                    width: Math.min(pageTitle.implicitWidth, pageTitle.width) + 2 * gap
                    height: pageTitle.height + 2 * gap
                }
            }
            RowLayout {
                id: titleToolRow
                visible: titleToolRow.children.length > 0
                Layout.leftMargin: 4
                spacing: 8
            }
            Item {
                visible: titleToolRow.visible
                Layout.fillWidth: true
            }
            RowLayout {
                id: toolRow
                spacing: scaffold.spread ? scaffold._spreadGap : 8
            }
            RefreshButton {
                id: refreshButton
                objectName: scaffold.refreshName
                visible: scaffold.refreshName.length > 0 && scaffold.state_ !== 4
                enabled: !scaffold.loading
                onTriggered: scaffold.list ? scaffold.list.refresh() : scaffold.refreshRequested()
            }
            MyBreadcrumb {
                id: breadcrumbTrail
                Layout.alignment: Qt.AlignVCenter
                items: scaffold.breadcrumb
            }
        }

        // The states' pieces are built only while their state is shown.
        LazyLoader {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.flexSpacing
            active: scaffold.state_ === 1
            visible: active
            component: BusyIndicator {
                objectName: "pageSpinner"
                running: true
            }
        }

        LazyLoader {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            Layout.preferredHeight: implicitHeight
            active: scaffold.state_ === 2
            visible: active
            component: PageFailure {
                text: scaffold.failureText
                onRetried: scaffold.list ? scaffold.list.reload() : scaffold.retryRequested()
            }
        }

        LazyLoader {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            Layout.preferredHeight: implicitHeight
            active: scaffold.state_ === 4
            visible: active
            component: PageMissing {
                text: scaffold.missingText
                backText: scaffold.backText
                onBackRequested: NavigationService.toTopLevel(scaffold.backRoute)
            }
        }

        LazyLoader {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            Layout.preferredHeight: implicitHeight
            active: scaffold.state_ === 3
            visible: active
            component: MyCard {
                objectName: "pageEmpty"
                paddingAll: 24
                MyText {
                    width: parent.width
                    text: scaffold.emptyText
                    textAlign: "center"
                    muted: true
                }
            }
        }

        // A page that fills its height keeps its title row at the top while
        // it loads or shows its failure: the room below stays empty.
        Item {
            visible: scaffold.fill && scaffold.state_ !== 0
            Layout.fillHeight: true
        }

        Item {
            id: bodyHolder
            objectName: "pageBody"
            visible: scaffold.state_ === 0
            Layout.fillWidth: true
            Layout.fillHeight: scaffold.fill
            Layout.preferredHeight: scaffold.fill ? -1 : childrenRect.height
            implicitHeight: childrenRect.height
        }
    }
}
