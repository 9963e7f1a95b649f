pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The FAQ page: the gateway's questions in one card, each a header that opens
// and closes its answer (any number open at once), two to a line on large
// screens. Tab reaches the list; the arrow keys move between questions (Up and
// Down from line to line, Left and Right within one), Enter or Space opens or
// closes one.
PageScaffold {
    id: screen
    objectName: "FaqsScreen"

    readonly property FaqsController controller: ControllerRegistry.put("FaqsController", "") as FaqsController

    title: qsTrId("faqs")
    breadcrumb: [{ "name": qsTrId("pages") }, { "name": qsTrId("faqs") }]
    list: screen.controller
    fill: true

    MyCard {
        id: card
        objectName: "faqsCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        // As tall as its questions, up to the page's height; the list scrolls beyond.
        height: Math.min(parent.height, 48 + heading.height + (questions.count > 0 ? 20 + questions.contentHeight : 0))
        paddingAll: 24

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 20

            MyText {
                id: heading
                objectName: "faqsHeading"
                Layout.fillWidth: true
                text: qsTrId("frequently_asked_questions")
                type: "titleLarge"
                fontWeight: 700
                xMuted: true
            }

            ListView {
                id: questions
                objectName: "faqList"
                // The grid of the questions: from the large screens up, cells
                // of five columns of twelve, two to a line; below, the whole
                // width. Each cell keeps half a gutter on either side; lines
                // stand a gutter apart, each as high as its taller question.
                readonly property bool twoUp: MyScreenMedia.typeIndex(MyScreenMedia.typeFromWidth(questions.Window.width))
                                              >= MyScreenMedia.typeIndex("lg")
                readonly property real cellWidth: questions.twoUp ? Math.floor(questions.width * 5 / 12) : questions.width
                // The question under the highlight: its place in the current line.
                property int currentCell: 0
                readonly property int currentRow: questions.currentIndex < 0 ? -1
                                                  : questions.currentIndex * lines.perLine + questions.currentCell
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: questions.count > 0
                clip: true
                spacing: Theme.flexSpacing
                model: ListLines {
                    id: lines
                    source: screen.controller.faqs
                    perLine: questions.twoUp ? 2 : 1
                }
                boundsBehavior: Flickable.StopAtBounds
                activeFocusOnTab: true
                keyNavigationEnabled: true
                highlightMoveDuration: 0
                ScrollBar.vertical: KitScrollBar {}
                // The highlight stays on a question of the line it moves to.
                function cellsIn(line: int): int {
                    return Math.max(0, Math.min(lines.perLine, screen.controller.faqs.count - line * lines.perLine))
                }
                onCurrentIndexChanged: questions.currentCell = Math.max(0, Math.min(questions.currentCell,
                                                                                    questions.cellsIn(questions.currentIndex) - 1))
                // A reloaded list has no current question: the focus starts at the first.
                onActiveFocusChanged: if (questions.activeFocus && questions.currentIndex < 0 && questions.count > 0)
                                          questions.currentIndex = 0
                Keys.onReturnPressed: screen.controller.toggleExpand(questions.currentRow)
                Keys.onEnterPressed: screen.controller.toggleExpand(questions.currentRow)
                Keys.onSpacePressed: screen.controller.toggleExpand(questions.currentRow)
                Keys.onLeftPressed: event => {
                    event.accepted = questions.currentCell > 0
                    if (event.accepted)
                        questions.currentCell -= 1
                }
                Keys.onRightPressed: event => {
                    event.accepted = questions.currentCell + 1 < questions.cellsIn(questions.currentIndex)
                    if (event.accepted)
                        questions.currentCell += 1
                }
                // A reader meets the questions as a list's (told of the current one as it moves).
                Accessible.role: Accessible.List
                Accessible.name: qsTrId("faqs")

                delegate: Item {
                    id: line
                    required property int index
                    required property var cells
                    width: ListView.view.width
                    height: cellRow.height

                    Row {
                        id: cellRow
                        // By number: a question that opens or closes keeps its cell.
                        Repeater {
                            model: line.cells.length
                            delegate: Item {
                                id: cell
                                required property int index
                                readonly property var record: line.cells[cell.index] ?? ({})
                                width: questions.cellWidth
                                height: panel.height

                                Rectangle {
                                    id: panel
                                    readonly property int row: cell.record.sourceRow ?? -1
                                    readonly property string question: cell.record.question ?? ""
                                    readonly property string answer: cell.record.answer ?? ""
                                    readonly property bool expanded: cell.record.expanded ?? false
                                    readonly property bool focused: questions.activeFocus && line.ListView.isCurrentItem
                                                                    && cell.index === questions.currentCell
                                    objectName: "faq:" + panel.row
                                    Accessible.role: Accessible.ListItem
                                    Accessible.name: panel.question
                                    ReaderState.expanded: panel.expanded
                                    // Told as the highlight comes to it.
                                    onFocusedChanged: if (panel.focused) MyKit.tellHighlight(panel)

                                    x: Theme.flexSpacing / 2
                                    width: cell.width - Theme.flexSpacing
                                    height: header.height + body.height
                                    radius: Theme.containerRadius
                                    color: Theme.theme.cardColor
                                    border.width: panel.focused ? 2 : 1
                                    border.color: panel.focused ? Theme.primaryColor : Theme.theme.dividerColor
                                    clip: true

                                    function toggle(): void {
                                        questions.currentIndex = line.index
                                        questions.currentCell = cell.index
                                        screen.controller.toggleExpand(panel.row)
                                    }

                                    Item {
                                        id: header
                                        objectName: "faqHeader:" + panel.row
                                        width: parent.width
                                        height: Math.max(48, questionText.height + 24)
                                        Accessible.role: Accessible.Button
                                        Accessible.name: panel.question
                                        ReaderState.expanded: panel.expanded
                                        function accessiblePressAction(): void { panel.toggle() }

                                        MyText {
                                            id: questionText
                                            objectName: "faqQuestion:" + panel.row
                                            anchors.left: parent.left
                                            anchors.right: chevron.left
                                            anchors.leftMargin: 16
                                            anchors.rightMargin: 12
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: panel.question
                                            type: "bodyLarge"
                                            fontWeight: panel.expanded ? 700 : 600
                                            color: panel.expanded ? Theme.primaryText : Theme.theme.colorScheme.surfaceForeground
                                        }
                                        MyIcon {
                                            id: chevron
                                            anchors.right: parent.right
                                            anchors.rightMargin: 16
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: "chevronDown"
                                            size: 18
                                            rotation: panel.expanded ? 180 : 0
                                            color: questionText.label.color
                                        }
                                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                                        TapHandler { onTapped: panel.toggle() }
                                    }

                                    Item {
                                        id: body
                                        anchors.top: header.bottom
                                        width: parent.width
                                        height: panel.expanded ? answerText.height + 40 : 0
                                        visible: body.height > 0
                                        clip: true
                                        Behavior on height { NumberAnimation { duration: 50 } }

                                        MyText {
                                            id: answerText
                                            objectName: "faqAnswer:" + panel.row
                                            x: 20
                                            y: 20
                                            width: parent.width - 40
                                            text: panel.answer
                                            type: "bodyMedium"
                                            xMuted: true
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
