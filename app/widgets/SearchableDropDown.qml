pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia.Core

// A form's drop-down field: a label above, the chosen entry (or the
// placeholder) in an outlined box, and the message under it, as FormField
// draws them. It opens a list of the choices under the box (above it when
// there is no room below), with a filter box on top: typing narrows the list
// to the entries whose text contains the typed text, in any case. The list is
// virtualised and its choices are read once each time they change (in C++,
// ChoiceFilter), so long lists (every country, 50,000 models) open at once.
//
// The value has one owner, the page's controller: bind `value` to it and store
// the choice in onActivated; the drop-down never writes `value` itself.
//
// Keyboard: Tab reaches the box; Space, Enter or Down opens the list; typing
// a letter on the box opens it filtered by that letter; Up and Down move
// through the list, Enter chooses, Escape closes it (and the box keeps the
// focus), Tab closes it.
//   choices               texts, or {text, value} objects, in the order shown;
//                         or a ChoiceList a controller keeps (a list from the
//                         gateway, set only when it changes). A choice that
//                         stands for a colour ({text, value, swatch}) shows a
//                         round swatch of it before its words, which are
//                         written in that colour (shaded to read on the menu
//                         or the box), in the list and in the box
//   value                 the chosen value (undefined or "" for none)
//   label                 the title above the box (none when empty)
//   placeholderText       shown while no entry is chosen
//   searchable            with the filter box (default true)
//   filled                the box in the filled look, as FormField's
//   searchPlaceholderText the filter box's hint
//   showsUnlistedValue    a value the choices lack is shown as its text
//                         (default false: the placeholder shows instead)
//   message               a message of the page's own under the box
//   validator, fieldName  optional: the form and field whose message shows
//                         under the box (the field counts as shown while this
//                         exists, and its value is reported to the form)
//   popupMaxHeight        the open list's height at most (default 350)
//   filterDelay           ms after the last key in the filter box before the
//                         list follows it (default 0: at once)
//   lightMenu             the open list in black words on a white menu in
//                         either theme (default false: the theme's colours)
//   menuRadius            the open list's corners (default 8)
//   textWeight            the weight of the box's text and of every entry
//                         (default: regular, the chosen entry 600)
//   accessibleName        what a reader calls it (default the label, else the
//                         placeholder)
//   popupOpen (read-only), displayText (read-only: what the box shows)
//   signal activated(value)   an entry was chosen (by tap or Enter)
//   openPopup(filterText), closePopup(), focusField() (gives the box the focus)
// objectNames (when the drop-down has one, "x"): "xField" (the box),
// "xSwatch" (the chosen choice's swatch), "xError", and, once it has first
// opened, "xPopup", "xFilter", "xList" and each entry "xChoice:" + its text
// (its swatch "choiceSwatch").
ColumnLayout {
    id: dropDown

    // A choice's colour: a round swatch, there only for a choice that has one.
    component Swatch: Rectangle {
        id: swatch
        property var tint
        visible: swatch.tint !== undefined && swatch.tint !== null
        implicitWidth: 14
        implicitHeight: 14
        width: 14
        height: 14
        radius: 7
        color: swatch.visible ? swatch.tint : "transparent"
        border.width: 1
        border.color: Theme.theme.dividerColor
    }

    property var choices: []
    property var value
    property string label
    property string placeholderText
    property bool searchable: true
    property bool filled: false
    property string searchPlaceholderText
    property bool showsUnlistedValue: false
    property string message: ""
    property MyFormValidator validator
    property string fieldName
    property real popupMaxHeight: 350
    property int filterDelay: 0
    property bool lightMenu: false
    property real menuRadius: 8
    property var textWeight
    // The filter text the list follows (the filter box's, once it settled).
    property string _appliedFilter: ""

    readonly property bool popupOpen: dropDown._popup !== null && dropDown._popup.visible
    // The open list, built the first time it opens (most drop-downs are never opened).
    property var _popup: null
    readonly property bool hasValue: dropDown.value !== undefined && dropDown.value !== null
                                     && String(dropDown.value).length > 0
    readonly property string displayText: choiceModel.chosenIndex >= 0 ? choiceModel.chosenText
                                        : dropDown.showsUnlistedValue && dropDown.hasValue ? String(dropDown.value) : ""
    readonly property string shownMessage: dropDown.message.length > 0 ? dropDown.message
        : dropDown.validator ? dropDown.validator.shownMessage(dropDown.fieldName, dropDown.validator.messagesRevision) : ""
    readonly property string _prefix: dropDown.objectName.length > 0 ? dropDown.objectName : ""
    // What a reader calls the box, its filter and its list (a page may name
    // them otherwise, by a label it draws itself).
    property string accessibleName: dropDown.label.length > 0 ? dropDown.label : dropDown.placeholderText

    signal activated(var value)

    // The open list, built first if need be.
    function builtPopup(): var {
        if (dropDown._popup === null)
            dropDown._popup = popupComponent.createObject(box)
        return dropDown._popup
    }

    function openPopup(filterText: string): void {
        const popup = dropDown.builtPopup()
        const filter = popup.filterBox
        const list = popup.entryList
        filter.text = dropDown.searchable ? filterText : ""
        filterTimer.stop()
        dropDown._appliedFilter = filter.text
        const chosen = choiceModel.rowOfValue(dropDown.value)
        list.currentIndex = chosen >= 0 ? chosen : choiceModel.count > 0 ? 0 : -1
        // Below the box when the list fits there, above it otherwise.
        const overlay = box.Overlay.overlay
        const boxBottom = overlay ? box.mapToItem(overlay, 0, box.height).y : 0
        const room = overlay ? overlay.height - boxBottom : dropDown.popupMaxHeight
        const above = overlay ? box.mapToItem(overlay, 0, 0).y : 0
        popup.below = room >= dropDown.popupMaxHeight + 8 || room >= above
        popup.open()
    }

    function showCurrentEntry(): void {
        const popup = dropDown._popup
        if (popup === null || !popup.opened || popup.entryList.currentIndex < 0)
            return
        const list = popup.entryList
        list.forceLayout()
        list.positionViewAtIndex(list.currentIndex, ListView.Contain)
    }

    function focusField(): void {
        box.forceActiveFocus()
    }

    function closePopup(): void {
        if (dropDown.popupOpen)
            dropDown._popup.close()
        box.forceActiveFocus()
    }

    function choose(index: int): void {
        if (index < 0 || index >= choiceModel.count)
            return
        const chosen = choiceModel.valueAt(index)
        dropDown.closePopup()
        dropDown.activated(chosen)
    }

    function applyFilter(): void {
        filterTimer.stop()
        if (dropDown._popup === null)
            return
        const filter = dropDown._popup.filterBox
        if (dropDown._appliedFilter === filter.text)
            return
        dropDown._appliedFilter = filter.text
        dropDown._popup.entryList.currentIndex = choiceModel.count > 0 ? 0 : -1
    }

    // Keys of the open list, wherever its focus is (filter box or list).
    function listKey(event: var): void {
        const popup = dropDown._popup
        const list = popup.entryList
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && filterTimer.running) {
            // Enter chooses from the list as typed so far.
            dropDown.applyFilter()
        }
        if (event.key === Qt.Key_Down) {
            list.incrementCurrentIndex()
        } else if (event.key === Qt.Key_Up) {
            list.decrementCurrentIndex()
        } else if (event.key === Qt.Key_PageDown) {
            list.currentIndex = Math.min(choiceModel.count - 1, list.currentIndex + 8)
        } else if (event.key === Qt.Key_PageUp) {
            list.currentIndex = Math.max(0, list.currentIndex - 8)
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            dropDown.choose(list.currentIndex)
        } else if (event.key === Qt.Key_Escape) {
            dropDown.closePopup()
        } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            popup.close()
            box.forceActiveFocus()
            box.nextItemInFocusChain(event.key === Qt.Key_Tab).forceActiveFocus(Qt.TabFocusReason)
        } else {
            return
        }
        event.accepted = true
    }

    spacing: 6
    Layout.fillWidth: true

    // The choices as shown: read once per change, filtered, the chosen one found.
    ChoiceFilter {
        id: choiceModel
        choices: dropDown.choices
        filterText: dropDown.searchable ? dropDown._appliedFilter : ""
        value: dropDown.value
    }

    FieldMount {
        validator: dropDown.validator
        fieldName: dropDown.fieldName
        item: dropDown
    }
    Component.onCompleted: if (dropDown.validator) dropDown.validator.setValue(dropDown.fieldName, dropDown.value ?? "")
    onValueChanged: if (dropDown.validator) dropDown.validator.setValue(dropDown.fieldName, dropDown.value ?? "")

    MyText {
        visible: dropDown.label.length > 0
        text: dropDown.label
        type: "labelLarge"
        fontWeight: 600
        Layout.fillWidth: true
    }

    Item {
        id: box
        objectName: dropDown._prefix.length > 0 ? dropDown._prefix + "Field" : ""
        Layout.fillWidth: true
        implicitHeight: 48
        implicitWidth: 200
        activeFocusOnTab: true
        Accessible.role: Accessible.ComboBox
        Accessible.name: dropDown.accessibleName
        // The choice, and the message under the box when there is one.
        Accessible.description: dropDown.shownMessage.length > 0
                                ? (dropDown.displayText.length > 0 ? dropDown.displayText + ". " : "") + dropDown.shownMessage
                                : dropDown.displayText
        Accessible.onPressAction: dropDown.openPopup("")
        ReaderState.expanded: dropDown.popupOpen

        Keys.onPressed: event => {
            if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
                return
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                    || event.key === Qt.Key_Down) {
                dropDown.openPopup("")
                event.accepted = true
            } else if (dropDown.searchable && event.text.length === 1 && event.text.charCodeAt(0) > 32) {
                dropDown.openPopup(event.text)
                event.accepted = true
            }
        }

        FieldOutline {
            anchors.fill: parent
            focused: box.activeFocus || dropDown.popupOpen
            failed: dropDown.shownMessage.length > 0
            filled: dropDown.filled
        }

        Swatch {
            id: boxSwatch
            objectName: dropDown._prefix.length > 0 ? dropDown._prefix + "Swatch" : ""
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            tint: choiceModel.chosenSwatch
        }

        MyText {
            objectName: dropDown._prefix.length > 0 ? dropDown._prefix + "Text" : ""
            anchors.left: boxSwatch.visible ? boxSwatch.right : parent.left
            anchors.right: chevron.left
            anchors.leftMargin: boxSwatch.visible ? 8 : 14
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: dropDown.displayText.length > 0 ? dropDown.displayText : dropDown.placeholderText
            muted: dropDown.displayText.length === 0
            color: boxSwatch.visible ? GalleryInk.readable(boxSwatch.tint, Theme.theme.colorScheme.surface, 4.5) : undefined
            fontSize: 14
            fontWeight: dropDown.textWeight
            maxLines: 1
            softWrap: false
            overflow: "ellipsis"
        }

        MyIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "chevronDown"
            size: 18
            rotation: dropDown.popupOpen ? 180 : 0
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                box.forceActiveFocus()
                if (dropDown.popupOpen)
                    dropDown.closePopup()
                else
                    dropDown.openPopup("")
            }
        }

        Component {
            id: popupComponent

            Popup {
                id: popup
                objectName: dropDown._prefix.length > 0 ? dropDown._prefix + "Popup" : ""

                property bool below: true
                readonly property TextField filterBox: filter
                readonly property ListView entryList: list

                // Popups draw in the window's overlay, outside the page's theme.
                Material.theme: Theme.dark && !dropDown.lightMenu ? Material.Dark : Material.Light
                Material.primary: Theme.primaryColor
                Material.accent: Theme.primaryColor
                x: 0
                y: popup.below ? box.height + 4 : -popup.height - 4
                width: box.width
                height: Math.min(implicitHeight, dropDown.popupMaxHeight)
                margins: 8
                padding: 6
                focus: true
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
                enter: null
                exit: null
                onAboutToShow: FaceText.namePopup(popup.contentItem, dropDown.accessibleName)
                onOpened: {
                    if (dropDown.searchable)
                        filter.forceActiveFocus()
                    else
                        list.forceActiveFocus()
                    dropDown.showCurrentEntry()
                }

                background: Rectangle {
                    radius: dropDown.menuRadius
                    color: dropDown.lightMenu ? "white" : Theme.theme.colorScheme.surface
                    border.color: dropDown.lightMenu ? Theme.lightTheme.dividerColor : Theme.theme.dividerColor
                }

                contentData: ColumnLayout {
                    anchors.fill: parent
                    spacing: 4

                    TextField {
                        id: filter
                        cursorDelegate: FieldCursor {}
                        objectName: dropDown._prefix.length > 0 ? dropDown._prefix + "Filter" : ""
                        Layout.fillWidth: true
                        visible: dropDown.searchable
                        placeholderText: dropDown.searchPlaceholderText
                        placeholderTextColor: Theme.placeholderText
                        Accessible.name: dropDown.accessibleName
                        Accessible.searchEdit: true
                        font.pixelSize: 14
                        selectByMouse: true
                        leftPadding: 12
                        rightPadding: 12
                        background: FieldOutline {
                            implicitHeight: 40
                            focused: filter.activeFocus
                        }
                        onTextEdited: {
                            if (dropDown.filterDelay > 0)
                                filterTimer.restart()
                            else
                                dropDown.applyFilter()
                        }
                        Keys.onPressed: event => dropDown.listKey(event)
                    }

                    ListView {
                        id: list
                        objectName: dropDown._prefix.length > 0 ? dropDown._prefix + "List" : ""
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(list.contentHeight,
                                                         dropDown.popupMaxHeight - popup.topPadding - popup.bottomPadding
                                                         - (filter.visible ? filter.implicitHeight + 4 : 0))
                        clip: true
                        model: choiceModel
                        Accessible.role: Accessible.List
                        Accessible.name: dropDown.accessibleName
                        highlightMoveDuration: 0
                        keyNavigationEnabled: false
                        boundsBehavior: Flickable.StopAtBounds
                        Keys.onPressed: event => dropDown.listKey(event)
                        ScrollBar.vertical: KitScrollBar { id: listBar }
                        // The popup's layout settles the list's height after it
                        // opens: the chosen entry stays in view meanwhile.
                        onHeightChanged: dropDown.showCurrentEntry()

                        delegate: ItemDelegate {
                            id: entry
                            required property string choiceText
                            required property var choiceValue
                            required property var choiceSwatch
                            required property int index
                            readonly property bool chosen: entry.choiceValue === dropDown.value
                            objectName: dropDown._prefix.length > 0 ? dropDown._prefix + "Choice:" + entry.choiceText : ""
                            // Beside the bar while it shows, which takes its own strip.
                            width: list.width - listBar.room
                            height: 40
                            // Drawn by the content below; a reader names the option by it.
                            text: entry.choiceText
                            Accessible.name: entry.choiceText
                            Accessible.selected: entry.ListView.isCurrentItem
                            focusPolicy: Qt.NoFocus
                            highlighted: ListView.isCurrentItem
                            // Up and Down move the highlight (the focus stays in the
                            // filter, or on the list): a reader is told of each option.
                            onHighlightedChanged: {
                                if (entry.highlighted && popup.visible)
                                    MyKit.tellHighlight(entry)
                            }
                            onClicked: dropDown.choose(entry.index)
                            // The style's entry carries a ripple whose wave is a circle as wide
                            // as the entry's diagonal: drawn without a graphics card, each built
                            // entry kept it as a picture of its own (3.3 MB for an entry 900 px
                            // wide, 50 MB for a list in sight). A plain strip shows the same states.
                            background: Rectangle {
                                implicitHeight: 40
                                color: entry.highlighted ? entry.Material.listHighlightColor
                                     : entry.down || entry.hovered ? entry.Material.rippleColor : "transparent"
                            }

                            // The entry Enter takes, Up and Down move: the
                            // highlight's shade alone is too faint to see.
                            FocusRing {
                                parent: entry
                                shown: entry.highlighted
                                gap: -2
                            }

                            contentItem: RowLayout {
                                spacing: 8
                                Swatch {
                                    objectName: "choiceSwatch"
                                    tint: entry.choiceSwatch
                                }
                                MyText {
                                    Layout.fillWidth: true
                                    text: entry.choiceText
                                    type: "bodyMedium"
                                    color: entry.choiceSwatch !== undefined && entry.choiceSwatch !== null
                                           ? GalleryInk.readable(entry.choiceSwatch, dropDown.lightMenu ? "white" : Theme.theme.colorScheme.surface, 4.5)
                                           : dropDown.lightMenu ? "black" : undefined
                                    fontWeight: dropDown.textWeight !== undefined ? dropDown.textWeight
                                              : entry.chosen ? 600 : undefined
                                    maxLines: 1
                                    softWrap: false
                                    overflow: "ellipsis"
                                }
                                MyIcon {
                                    visible: entry.chosen
                                    name: "check"
                                    size: 16
                                    color: Theme.primaryColor
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Timer {
        id: filterTimer
        interval: dropDown.filterDelay
        onTriggered: dropDown.applyFilter()
    }

    FieldMessage {
        objectName: dropDown._prefix.length > 0 ? dropDown._prefix + "Error" : ""
        message: dropDown.shownMessage
    }
}
