pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Predictions with the trained models the account may use: the form (input
// type, model, task, then the images, the text or the tabular values) and
// the history of predictions below it, as cards for images and as a table
// for texts and tabular values, twenty at a time with a button for the next
// page. The state lives in the ModelPredictionController.
PageScaffold {
    id: screen
    objectName: "ModelPredictionScreen"

    // The route's preset input type ("image", "text", "tabular"); empty keeps the controller's.
    property string inputType: ""

    readonly property ModelPredictionController controller:
        ControllerRegistry.put("ModelPredictionController", "") as ModelPredictionController
    readonly property real cardPadding: screen.width < 576 ? 16 : 24
    readonly property string shownType: screen.controller.selectedInputType
    readonly property bool canPredict: screen.controller.selectedModelId.length > 0
                                       && (screen.controller.selectedImages.length > 0
                                           || screen.controller.inputTextController.text.length > 0)

    title: qsTrId("models_predictions")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("predictions") }]
    tools: [
        ToolButton {
            id: refresh
            function accessiblePressAction(): void { MyKit.click(refresh) }
            // The kit's ring: the style's own focus mark is a faint halo.
            FocusRing { id: refreshRing; shown: refreshRing.keyFocus(refresh); gap: -2; radius: width / 2 }
            objectName: "refreshPredictions"
            implicitWidth: 40
            implicitHeight: 40
            Accessible.name: qsTrId("refresh")
            ToolTip.text: qsTrId("refresh")
            ToolTip.visible: refresh.hovered
            ToolTip.delay: 600
            contentItem: MyIcon {
                name: "refreshLine"
                set: "line"
                size: 22
            }
            onClicked: screen.refresh()
            Keys.onReturnPressed: screen.refresh()
            Keys.onEnterPressed: screen.refresh()
        }
    ]

    function refresh(): void {
        screen.controller.fetchAvailableModels()
        screen.controller.fetchPredictions(false, true, "")
    }

    Component.onCompleted: {
        if (screen.inputType.length > 0)
            screen.controller.selectedInputType = screen.inputType
        screen.controller.fetchAvailableModels()
        screen.controller.fetchPredictions(false, true, "")
    }

    ColumnLayout {
        id: content
        x: Theme.flexSpacing
        width: screen.width - 2 * Theme.flexSpacing
        spacing: Theme.flexSpacing

        // ---- the form ----------------------------------------------------
        MyCard {
            objectName: "predictionForm"
            Layout.fillWidth: true
            paddingAll: screen.cardPadding

            ColumnLayout {
                id: form
                width: parent.width
                spacing: 16

                SearchableDropDown {
                    objectName: "inputType"
                    Layout.fillWidth: true
                    label: qsTrId("select_input_type") + ":"
                    searchable: false
                    // The kinds in the language's words; English shows them as sent.
                    choices: {
                        const kinds = screen.controller.availableInputTypes
                        const list = []
                        for (let i = 0; i < kinds.length; ++i)
                            list.push({ "text": qsTrId("input_type_" + kinds[i]), "value": kinds[i] })
                        return list
                    }
                    value: screen.controller.selectedInputType
                    onActivated: value => screen.controller.chooseInputType(value)
                }

                SearchableDropDown {
                    objectName: "predictionModel"
                    Layout.fillWidth: true
                    label: qsTrId("select_model") + ":"
                    // Filtered as the image categories are: a user may have tens of thousands.
                    searchPlaceholderText: qsTrId("search_model") + "..."
                    choices: screen.controller.modelChoices
                    value: screen.controller.selectedModelListed ? screen.controller.selectedModelId : undefined
                    onActivated: value => screen.controller.chooseModel(value)
                }

                SearchableDropDown {
                    objectName: "predictionTask"
                    Layout.fillWidth: true
                    label: qsTrId("model_task") + ":"
                    placeholderText: qsTrId("select_task")
                    searchable: false
                    choices: screen.controller.taskChoices
                    value: screen.controller.selectedTaskIndex >= 0 ? screen.controller.selectedTaskIndex : undefined
                    onActivated: value => screen.controller.chooseTask(value)
                }

                // The input of the selected type.
                MyButton {
                    objectName: "pickImages"
                    visible: screen.shownType === "image"
                    Layout.maximumWidth: form.width
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    onClicked: screen.controller.pickImages()
                    RowLayout {
                        spacing: 8
                        MyIcon { name: "plus"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            Layout.maximumWidth: form.width - 72
                            text: qsTrId("select_images_to_predict")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            maxLines: 2
                            overflow: "ellipsis"
                        }
                    }
                }

                ColumnLayout {
                    objectName: "tabularInputs"
                    visible: screen.shownType === "tabular"
                    Layout.fillWidth: true
                    spacing: 12

                    MyText {
                        Layout.fillWidth: true
                        text: qsTrId("fill_predict_blanks")
                        type: "labelLarge"
                    }
                    // A field per column of the task, however many: only those
                    // in sight are built (a task may have thousands); what is
                    // typed lives in the controller.
                    Item {
                        id: columnFields
                        objectName: "tabularColumns"
                        Layout.fillWidth: true
                        // Without the room under the last field.
                        Layout.preferredHeight: Math.max(0, fieldsInSight.contentHeight - 12)

                        RowsInSight {
                            id: fieldsInSight
                            width: columnFields.width
                            height: fieldsInSight.contentHeight
                            model: screen.shownType === "tabular" ? screen.controller.detailColumns : null
                            // A field and the room under it.
                            rowHeight: 60
                        }

                        Repeater {
                            model: fieldsInSight.rows
                            TextField {
                                id: column
                                required property var modelData
                                required property real cellY
                                readonly property string columnName: column.modelData.column_name ?? ""
                                objectName: "column:" + column.columnName
                                y: column.cellY
                                width: columnFields.width
                                height: 48
                                // Its own value, read once when the field is built (the
                                // whole map, read by each field at every change of the
                                // page, held up typing among thousands of columns).
                                text: screen.controller.predictionInputValue(column.columnName)
                                placeholderText: column.columnName
                                placeholderTextColor: Theme.placeholderText
                                Accessible.name: column.placeholderText
                                font.pixelSize: 14
                                selectByMouse: true
                                leftPadding: 14
                                rightPadding: 14
                                background: FieldOutline { focused: column.activeFocus }
                                cursorDelegate: FieldCursor {}
                                onTextEdited: screen.controller.updatePredictionInputValues(column.columnName, column.text)
                            }
                        }
                    }
                }

                FormArea {
                    objectName: "predictionText"
                    visible: screen.shownType === "text"
                    Layout.fillWidth: true
                    textController: screen.controller.inputTextController
                    placeholderText: qsTrId("text_to_predict")
                    lines: 4
                }

                MyButton {
                    objectName: "predictButton"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: screen.canPredict ? Theme.primaryColor : Theme.contentTheme.secondary
                    enabled: screen.controller.selectedModelId.length > 0
                    onClicked: screen.controller.makePrediction(screen.controller.selectedModelId)

                    Item {
                        implicitWidth: predictLabel.implicitWidth
                        implicitHeight: predictLabel.implicitHeight
                        width: implicitWidth
                        height: implicitHeight

                        BusyIndicator {
                            objectName: "predictSpinner"
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            padding: 0
                            visible: screen.controller.loading
                            running: visible
                            Material.accent: Theme.contentTheme.primaryForeground
                        }
                        RowLayout {
                            id: predictLabel
                            readonly property color ink: screen.canPredict ? Theme.contentTheme.primaryForeground
                                                                           : Theme.contentTheme.secondaryForeground
                            anchors.centerIn: parent
                            visible: !screen.controller.loading
                            spacing: 8
                            MyIcon { name: "upload"; size: 16; color: predictLabel.ink }
                            MyText {
                                text: qsTrId("predict")
                                fontWeight: 600
                                color: predictLabel.ink
                                softWrap: false
                            }
                        }
                    }
                }

                // The picked images, each with its remove control.
                Flow {
                    objectName: "pickedImages"
                    visible: screen.controller.selectedImages.length > 0
                    Layout.fillWidth: true
                    spacing: 12
                    Repeater {
                        model: screen.controller.selectedImages
                        Item {
                            id: thumbnail
                            required property var modelData
                            required property int index
                            objectName: "picked:" + thumbnail.modelData.name
                            width: 96
                            height: 96

                            PickedTile {
                                x: 0
                                y: 8
                                width: 88
                                height: 88
                                url: thumbnail.modelData.url
                                name: thumbnail.modelData.name
                                picture: thumbnail.modelData.picture
                                nameTileName: "unreadablePicked:" + thumbnail.modelData.name
                            }
                            Rectangle {
                                x: 96 - width
                                y: 0
                                width: removeImage.width
                                height: removeImage.height
                                radius: 8
                                color: Theme.theme.colorScheme.surface
                                SquareButton {
                                    id: removeImage
                                    objectName: "removePicked:" + thumbnail.modelData.name
                                    glyph: "deleteBin2Line"
                                    glyphSet: "line"
                                    accent: Theme.contentTheme.danger
                                    Accessible.name: qsTrId("delete")
                                    onTap: screen.controller.removeSelectedImage(thumbnail.index)
                                }
                            }
                        }
                    }
                }
            }
        }

        // ---- the history -------------------------------------------------
        MyCard {
            objectName: "predictionHistory"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.flexSpacing
            paddingAll: screen.cardPadding

            ColumnLayout {
                id: history
                width: parent.width
                spacing: 16

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    MyText {
                        Layout.fillWidth: true
                        text: qsTrId("previous_predictions")
                        type: "titleMedium"
                        fontWeight: 600
                        maxLines: 2
                        overflow: "ellipsis"
                    }
                    MyText {
                        objectName: "predictionCount"
                        visible: screen.controller.totalPredictions > 0
                        text: qsTrId("count_of_total").arg(Utils.countText(screen.controller.predictions.count))
                                                                .arg(Utils.countText(screen.controller.totalPredictions))
                        type: "bodySmall"
                        muted: true
                        softWrap: false
                    }
                }

                BusyIndicator {
                    objectName: "historySpinner"
                    Layout.alignment: Qt.AlignHCenter
                    visible: screen.controller.loading && screen.controller.predictions.count === 0
                    running: visible
                }
                // A failed load stands where the history would, with Retry.
                LazyLoader {
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    active: !screen.controller.loading && screen.controller.predictions.count === 0
                            && screen.controller.predictionsFailureText.length > 0
                    visible: active
                    component: PageFailure {
                        text: screen.controller.predictionsFailureText
                        onRetried: screen.controller.retryPredictions()
                    }
                }
                MyText {
                    objectName: "noPredictions"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12
                    visible: !screen.controller.loading && screen.controller.predictions.count === 0
                             && screen.controller.predictionsFailureText.length === 0
                    text: qsTrId("no_predictions")
                    textAlign: "center"
                    muted: true
                }

                // Image predictions as cards, 16 apart both ways, in lines as
                // wide as the page; only the cards in sight are built.
                Item {
                    id: cards
                    objectName: "predictionCards"
                    Layout.fillWidth: true
                    Layout.preferredHeight: cardsInSight.contentHeight
                    visible: screen.shownType === "image" && screen.controller.imagePredictions.count > 0

                    RowsInSight {
                        id: cardsInSight
                        width: parent.width
                        height: cardsInSight.contentHeight
                        model: cards.visible ? screen.controller.imagePredictions : null
                        columns: Math.max(1, Math.floor(cards.width / 156))
                        cellWidth: 156
                        rowHeight: 214
                    }

                    Repeater {
                        model: cardsInSight.rows
                        delegate: Item {
                            id: card
                            required property string recordId
                            required property string inputUrl
                            required property string outputText
                            required property string modelName
                            required property bool hasOutputText
                            required property bool hasModelName
                            required property string predictedAtText
                            required property int sourceRow
                            required property real cellX
                            required property real cellY
                            objectName: "predictionCard:" + card.recordId
                            x: card.cellX
                            y: card.cellY
                            width: 156
                            height: 214

                            Rectangle {
                                width: 140
                                height: 198
                                radius: 8
                                color: Theme.withAlpha(Theme.contentTheme.secondary, 18)
                                border.width: 1
                                border.color: Theme.theme.dividerColor

                                GatewayImage {
                                    x: 10
                                    y: 10
                                    width: 120
                                    height: 120
                                    radius: 8
                                    url: card.inputUrl
                                }
                                MyText {
                                    objectName: "cardOutput"
                                    x: 10
                                    y: 138
                                    width: 120
                                    text: card.hasOutputText ? card.outputText : qsTrId("unknown")
                                    fontWeight: 600
                                    maxLines: 1
                                    softWrap: false
                                    overflow: "ellipsis"
                                }
                                MyText {
                                    x: 10
                                    y: 162
                                    width: 120
                                    text: qsTrId("model") + ": " + (card.hasModelName ? card.modelName : qsTrId("unknown"))
                                    fontSize: 10
                                    muted: true
                                    maxLines: 2
                                    overflow: "ellipsis"
                                }
                            }
                            // The delete control overhangs the card's top-right corner.
                            Rectangle {
                                x: 148 - width
                                y: 0
                                width: deleteCard.width
                                height: deleteCard.height
                                radius: 8
                                color: Theme.theme.colorScheme.surface
                                SquareButton {
                                    id: deleteCard
                                    objectName: "deletePrediction:" + card.recordId
                                    glyph: "deleteBin2Line"
                                    glyphSet: "line"
                                    accent: Theme.contentTheme.danger
                                    // Told apart by the card's place, label, model and time (pictures
                                    // predicted together share the last two).
                                    Accessible.name: qsTrId("delete_prediction") + ": "
                                                     + FaceText.spoken([qsTrId("picture_number").arg(card.sourceRow + 1),
                                                                        card.hasOutputText ? card.outputText : qsTrId("unknown"),
                                                                        card.hasModelName ? card.modelName : "",
                                                                        card.predictedAtText])
                                    onTap: screen.controller.deletePrediction(card.recordId)
                                }
                            }
                        }
                    }
                }

                // Text and tabular predictions as a table.
                DataTable {
                    id: table
                    objectName: "predictionTable"
                    Layout.fillWidth: true
                    Layout.preferredHeight: table.implicitHeight
                    visible: screen.shownType !== "image" && screen.controller.tablePredictions.count > 0
                    model: table.visible ? screen.controller.tablePredictions : null
                    rowHeight: 60
                    // The whole row, its delete button too, in sight beside the
                    // full menu at 1280 (the table is 934 wide there).
                    columnSpacing: 20
                    columns: [
                        { "role": "modelName", "title": qsTrId("model"), "width": 130 },
                        { "role": "inputText", "title": qsTrId("input_text"), "delegate": inputCell, "spokenRole": "inputSpoken" },
                        { "role": "outputText", "title": qsTrId("output_text"), "width": 150, "delegate": outputCell },
                        { "role": "taskKey", "title": qsTrId("task"), "width": 100 },
                        { "role": "predictedAtText", "title": qsTrId("created_at"), "width": 130, "muted": true }
                    ]
                    // Rows of one model share its name: told apart by what went in, came out and when.
                    rowNameRoles: ["inputSpoken", "outputText", "predictedAtText"]
                    actions: [{ "name": "deletePrediction", "label": qsTrId("delete_prediction"), "glyph": "trash2", "color": Theme.contentTheme.danger }]
                    onActionTriggered: (name, row, recordId) => screen.controller.deletePrediction(recordId)
                }

                // The next page's spinner while it loads, else its button while there is one.
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 52
                    visible: screen.controller.predictions.count > 0
                             && (screen.controller.moreLoading || screen.controller.hasMorePredictions)

                    BusyIndicator {
                        anchors.centerIn: parent
                        visible: screen.controller.moreLoading
                        running: visible
                    }
                    MyButton {
                        objectName: "loadMorePredictions"
                        anchors.centerIn: parent
                        visible: !screen.controller.moreLoading && screen.controller.hasMorePredictions
                        form: "rounded"
                        borderRadiusAll: 8
                        backgroundColor: Theme.primaryColor
                        onClicked: screen.controller.loadMorePredictions()
                        MyText {
                            text: qsTrId("load_more")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
            }
        }
    }

    // Long inputs and outputs: two lines in the row, whole from the eye.
    Component {
        id: inputCell
        CutTextCell {
            role: "inputText"
            spokenRole: "inputSpoken"
            title: qsTrId("input_text")
            eyeName: "viewInput"
            rowRoles: ["outputText", "predictedAtText"]
        }
    }
    Component {
        id: outputCell
        CutTextCell {
            role: "outputText"
            title: qsTrId("output_text")
            eyeName: "viewOutput"
            rowRoles: ["inputSpoken", "predictedAtText"]
        }
    }
}
