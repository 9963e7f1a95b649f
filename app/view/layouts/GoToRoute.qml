pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The "Go to" field (Ctrl+L): a route of the table by name, with completion.
// The route opens through the navigator, so the sign-in guard applies.
Popup {
    id: goTo
    objectName: "goToRoute"

    property var matches: NavigationService.routeCompletions(field.text)
    // The user moved through the suggestions with the arrow keys.
    property bool browsed: false

    function openField(): void {
        field.text = ""
        list.currentIndex = 0
        goTo.browsed = false
        goTo.open()
    }

    // Enter on an empty field does nothing, unless a suggestion was chosen
    // with the arrow keys: the user has asked for no page yet.
    function go(): void {
        if (field.text.trim().length === 0 && !goTo.browsed)
            return
        const chosen = list.currentIndex >= 0 && list.currentIndex < goTo.matches.length
                ? goTo.matches[list.currentIndex] : field.text.trim()
        goTo.openRoute(chosen)
    }

    // The focus stays in the field as the arrows move through the
    // suggestions: a reader is told of the one under the highlight.
    function tellHighlight(): void {
        if (list.currentItem !== null)
            MyKit.tellHighlight(list.currentItem)
    }

    // Any dialog open beneath closes as the route opens (the navigator's rule).
    // A sign-in page typed while signed in opens nothing.
    function openRoute(route: string): void {
        if (!NavigationService.goToOpens(route))
            return
        goTo.close()
        NavigationService.toTopLevel(route)
    }

    // Shown in the window's overlay, which does not inherit the root's theme.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primaryColor
    Material.accent: Theme.primaryColor
    parent: Overlay.overlay
    x: Math.round(((parent ? parent.width : 480) - width) / 2)
    y: 72
    width: Math.min(480, (parent ? parent.width : 480) - 32)
    padding: 12
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // The field takes the keys as the pop-up shows, not once its opening
    // animation is over: what is typed right after Ctrl+L lands in it.
    onVisibleChanged: if (goTo.visible) field.forceActiveFocus()

    // A reader names the pop-up as its field (on the pop-up's own item: a pop-up is no item).
    onAboutToShow: FaceText.namePopup(goTo.contentItem, qsTrId("go_to_route"))

    background: Rectangle {
        radius: 8
        color: Theme.theme.colorScheme.surface
        border.color: Theme.theme.dividerColor
    }

    contentData: ColumnLayout {
        anchors.fill: parent
        spacing: 8

        TextField {
            id: field
            cursorDelegate: FieldCursor {}
            objectName: "goToField"
            Layout.fillWidth: true
            placeholderText: qsTrId("go_to_route")
            placeholderTextColor: Theme.placeholderText
            Accessible.name: field.placeholderText
            selectByMouse: true
            onTextEdited: {
                list.currentIndex = 0
                goTo.browsed = false
            }
            Keys.onDownPressed: {
                list.incrementCurrentIndex()
                goTo.browsed = true
                goTo.tellHighlight()
            }
            Keys.onUpPressed: {
                list.decrementCurrentIndex()
                goTo.browsed = true
                goTo.tellHighlight()
            }
            Keys.onReturnPressed: goTo.go()
            Keys.onEnterPressed: goTo.go()
        }

        ListView {
            id: list
            objectName: "goToMatches"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 320)
            clip: true
            model: goTo.matches
            highlightMoveDuration: 0
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("go_to_route")
            delegate: ItemDelegate {
                id: match
                required property string modelData
                required property int index
                objectName: "goToMatch:" + match.modelData
                // Beside the bar while it shows, which takes its own strip.
                width: list.width - matchesBar.room
                height: 34
                highlighted: ListView.isCurrentItem
                Accessible.selected: match.highlighted
                // Not drawn (the content is a MyText): the entry's name for a reader.
                text: match.modelData
                contentItem: MyText {
                    text: match.modelData
                    type: "bodyMedium"
                    maxLines: 1
                    overflow: "ellipsis"
                }
                onClicked: {
                    list.currentIndex = match.index
                    goTo.openRoute(match.modelData)
                }
                // The route Enter opens, Up and Down move (with nothing typed
                // or browsed, Enter opens none): the highlight's shade alone
                // is too faint to see.
                FocusRing {
                    parent: match
                    shown: match.highlighted && (goTo.browsed || field.text.trim().length > 0)
                    gap: -2
                }
            }
            ScrollBar.vertical: KitScrollBar { id: matchesBar }
        }
    }
}
