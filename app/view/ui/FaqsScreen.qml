pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The FAQ page: the gateway's questions in one card, each a header that opens
// and closes its answer (any number open at once). Tab reaches the list; the
// arrow keys move between questions, Enter or Space opens or closes one.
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
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: questions.count > 0
                clip: true
                spacing: 12
                model: screen.controller.faqs
                boundsBehavior: Flickable.StopAtBounds
                activeFocusOnTab: true
                keyNavigationEnabled: true
                highlightMoveDuration: 0
                ScrollBar.vertical: KitScrollBar {}
                // A reloaded list has no current question: the focus starts at the first.
                onActiveFocusChanged: if (questions.activeFocus && questions.currentIndex < 0 && questions.count > 0)
                                          questions.currentIndex = 0
                Keys.onReturnPressed: screen.controller.toggleExpand(questions.currentIndex)
                Keys.onEnterPressed: screen.controller.toggleExpand(questions.currentIndex)
                Keys.onSpacePressed: screen.controller.toggleExpand(questions.currentIndex)
                // A reader meets the questions as a list's (told of the current one as it moves).
                Accessible.role: Accessible.List
                Accessible.name: qsTrId("faqs")

                delegate: Rectangle {
                    id: panel
                    objectName: "faq:" + panel.index
                    Accessible.role: Accessible.ListItem
                    Accessible.name: panel.question
                    ReaderState.expanded: panel.expanded

                    required property int index
                    required property string question
                    required property string answer
                    required property bool expanded
                    readonly property bool focused: questions.activeFocus && panel.ListView.isCurrentItem

                    width: ListView.view.width
                    height: header.height + body.height
                    radius: Theme.containerRadius
                    color: Theme.theme.cardColor
                    border.width: panel.focused ? 2 : 1
                    border.color: panel.focused ? Theme.primaryColor : Theme.theme.dividerColor
                    clip: true

                    Item {
                        id: header
                        objectName: "faqHeader:" + panel.index
                        width: parent.width
                        height: Math.max(48, questionText.height + 24)
                        Accessible.role: Accessible.Button
                        Accessible.name: panel.question
                        ReaderState.expanded: panel.expanded
                        function accessiblePressAction(): void {
                            questions.currentIndex = panel.index
                            screen.controller.toggleExpand(panel.index)
                        }

                        MyText {
                            id: questionText
                            objectName: "faqQuestion:" + panel.index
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
                        TapHandler {
                            onTapped: {
                                questions.currentIndex = panel.index
                                screen.controller.toggleExpand(panel.index)
                            }
                        }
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
                            objectName: "faqAnswer:" + panel.index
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
