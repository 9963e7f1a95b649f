pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The task-application catalogue: a search over the applications' names and
// task names, and a card per application with its counts of models and its
// three actions (predict, train, training data). The state and the actions'
// rules live in the page's TaskApplicationController. Opened over a prediction
// page by its "go back" button, the catalogue is the one beneath, shown again
// from its controller without asking for it anew; opened by the menu, its own.
PageScaffold {
    id: screen
    objectName: "TaskApplicationsScreen"

    readonly property TaskApplicationController controller:
        ControllerRegistry.share("TaskApplicationController", "") as TaskApplicationController
    // The catalogue's spinner: a load, or a prediction sent from this catalogue's application.
    readonly property bool busy: screen.controller.loading || screen.controller.submitting
    readonly property int columns: cards.width >= 900 ? 3 : cards.width >= 600 ? 2 : 1

    title: qsTrId("task_applications")
    breadcrumb: [{ "name": qsTrId("models") }, { "name": qsTrId("applications") }]
    list: screen.controller
    // The spinner stands under the search field, which stays usable.
    loading: false
    refreshName: "refreshApplications"

    // The cards stand in the page as high as all their rows (the page
    // scrolls), built as they come into sight.
    ColumnLayout {
        x: Theme.flexSpacing
        width: screen.width - 2 * Theme.flexSpacing
        spacing: Theme.flexSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            TextField {
                id: searchField
                cursorDelegate: FieldCursor {}
                objectName: "applicationSearch"
                Layout.fillWidth: true
                text: screen.controller.searchText
                onTextEdited: screen.controller.setSearch(searchField.text)
                placeholderText: qsTrId("search_applications") + "... "
                placeholderTextColor: Theme.placeholderText
                Accessible.name: searchField.placeholderText
                font.pixelSize: 14
                selectByMouse: true
                leftPadding: 44
                rightPadding: 14
                background: Rectangle {
                    implicitHeight: 48
                    radius: 24
                    color: "transparent"
                    border.width: searchField.activeFocus ? 2 : 1
                    border.color: searchField.activeFocus ? Theme.primaryText : Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 90)
                }

                MyIcon {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    name: "search"
                    size: 18
                    color: Theme.contentTheme.muted
                }
            }

            // How many the catalogue holds, and how many of them the search found.
            MyText {
                objectName: "applicationsCount"
                Layout.maximumWidth: Math.max(120, screen.width * 0.3)
                visible: screen.controller.catalogueCount > 0
                text: screen.controller.countText(screen.controller.applications.count, screen.controller.catalogueCount,
                                                  screen.controller.searchText.length > 0)
                type: "bodySmall"
                muted: true
                maxLines: 2
                textAlign: "end"
            }
        }

        BusyIndicator {
            objectName: "applicationsSpinner"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 40 - Theme.flexSpacing
            visible: screen.busy
            running: visible
        }

        MyText {
            objectName: "noApplications"
            Layout.fillWidth: true
            Layout.topMargin: 24
            visible: !screen.busy && screen.controller.applications.count === 0
            text: qsTrId("no_applications_found") + "."
            textAlign: "center"
            muted: true
        }

        Item {
            id: cards
            objectName: "applicationCards"
            Layout.fillWidth: true
            Layout.preferredHeight: cardsInSight.contentHeight
            visible: !screen.busy && screen.controller.applications.count > 0
            // Whole cells only: a cell a pixel wider than its share leaves its
            // column out. Each card keeps a 16 px gap on its right and below.
            // A card grows with its texts (a long translation of its link, a
            // long description): the cells are as tall as the tallest card
            // made so far needs, and at least two thirds of their width. That
            // height only grows while the width stays (a card made as the page
            // scrolls may need more), so laying the cards out again never undoes
            // itself; a new width measures the cards shown again.
            property real tallest: 0
            readonly property real cellWidth: Math.floor(cards.width / screen.columns)
            readonly property real cellHeight: Math.max(Math.floor((cards.cellWidth - 16) / 1.5), Math.ceil(cards.tallest)) + 16
            function grow(height: real): void {
                if (height > cards.tallest)
                    cards.tallest = height
            }
            function remeasure(): void {
                let tallest = 0
                for (let i = 0; i < cardRepeater.count; ++i) {
                    const built = cardRepeater.itemAt(i)
                    if (built)
                        tallest = Math.max(tallest, built.implicitHeight)
                }
                cards.tallest = tallest
            }
            onWidthChanged: remeasureLater.restart()
            Timer {
                id: remeasureLater
                interval: 0
                onTriggered: cards.remeasure()
            }

            RowsInSight {
                id: cardsInSight
                // Its cards, for the focus to find the card that took a
                // card's place.
                FocusPlace.rows: cardsInSight.count
                width: cards.width
                height: cardsInSight.contentHeight
                model: cards.visible ? screen.controller.applications : null
                columns: screen.columns
                cellWidth: cards.cellWidth
                rowHeight: cards.cellHeight
            }

            Repeater {
                id: cardRepeater
                model: cardsInSight.rows
                delegate: MyCard {
                    id: card
                    required property int sourceRow
                    required property real cellX
                    required property real cellY
                    // Its row, for the focus to find the row that took its place.
                    FocusPlace.list: cardsInSight
                    FocusPlace.row: card.sourceRow
                    objectName: "applicationCard:" + card.recordId
                    x: card.cellX
                    y: card.cellY
                    required property int recordId
                    required property string name
                    required property string taskName
                    required property string description
                    required property string countsText
                    width: cards.cellWidth - 16
                    height: cards.cellHeight - 16
                    paddingAll: 0
                    // What its texts and actions need.
                    implicitHeight: cardColumn.implicitHeight + 32
                    onImplicitHeightChanged: cards.grow(card.implicitHeight)
                    Component.onCompleted: cards.grow(card.implicitHeight)

                    ColumnLayout {
                        id: cardColumn
                        x: 16
                        y: 16
                        width: card.width - 32
                        spacing: 6

                        MyText {
                            objectName: "applicationName:" + card.recordId
                            Layout.fillWidth: true
                            text: card.name
                            fontWeight: 700
                            muted: true
                            maxLines: 2
                            overflow: "ellipsis"
                        }
                        MyText {
                            Layout.fillWidth: true
                            text: card.taskName
                            type: "bodySmall"
                            muted: true
                            maxLines: 2
                            overflow: "ellipsis"
                        }
                        MyText {
                            Layout.fillWidth: true
                            text: card.description.length > 0 ? card.description : " "
                            type: "bodySmall"
                        }
                        MyText {
                            objectName: "applicationCounts:" + card.recordId
                            Layout.fillWidth: true
                            text: card.countsText
                            type: "labelSmall"
                            muted: true
                            maxLines: 4
                            overflow: "ellipsis"
                        }
                        Flow {
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            spacing: 8

                            MyButton {
                                objectName: "predict:" + card.recordId
                                FocusPlace.action: "predict"
                                FocusPlace.record: card.recordId
                                form: "rounded"
                                borderRadiusAll: 8
                                backgroundColor: Theme.primaryColor
                                tapTargetSize: "shrinkWrap"
                                onClicked: screen.controller.openPrediction(card.recordId)
                                // Each card's actions name their application for a reader.
                                Accessible.name: qsTrId("predict") + ": " + card.name
                                MyText {
                                    text: qsTrId("predict")
                                    fontWeight: 600
                                    color: Theme.contentTheme.primaryForeground
                                    softWrap: false
                                }
                            }
                            MyButton {
                                objectName: "train:" + card.recordId
                                FocusPlace.action: "train"
                                FocusPlace.record: card.recordId
                                form: "outlined"
                                borderRadiusAll: 8
                                borderColor: Theme.primaryText
                                tapTargetSize: "shrinkWrap"
                                onClicked: screen.train(card.recordId)
                                Accessible.name: qsTrId("train") + ": " + card.name
                                MyText {
                                    text: qsTrId("train")
                                    fontWeight: 600
                                    color: Theme.primaryText
                                    softWrap: false
                                }
                            }
                            MyButton {
                                objectName: "trainingData:" + card.recordId
                                FocusPlace.action: "trainingData"
                                FocusPlace.record: card.recordId
                                form: "text"
                                backgroundColor: Theme.primaryText
                                tapTargetSize: "shrinkWrap"
                                onClicked: screen.controller.openTrainingData(card.recordId)
                                Accessible.name: qsTrId("training_data") + ": " + card.name
                                RowLayout {
                                    spacing: 6
                                    MyIcon { name: "link"; size: 14; color: Theme.primaryText }
                                    MyText {
                                        text: qsTrId("training_data")
                                        fontWeight: 600
                                        color: Theme.primaryText
                                        softWrap: false
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A card's Train: the upload of documents for a knowledge-base
    // application, the retraining of one of its models otherwise.
    function train(applicationId: int): void {
        const dialog = screen.controller.prepareTraining(applicationId)
        if (dialog === "knowledgeBase")
            uploadDialog.dialog().openFor(screen.controller.application(applicationId))
        else if (dialog === "retrain")
            retrainDialog.dialog().openFor(screen.controller.application(applicationId))
    }

    LazyObject {
        id: uploadDialog
        host: screen
        component: Component { UploadKbFilesScreen {} }
        function dialog(): UploadKbFilesScreen { return uploadDialog.get() as UploadKbFilesScreen }
    }

    LazyObject {
        id: retrainDialog
        host: screen
        component: Component { RetrainTaskAppScreen {} }
        function dialog(): RetrainTaskAppScreen { return retrainDialog.get() as RetrainTaskAppScreen }
    }
}
