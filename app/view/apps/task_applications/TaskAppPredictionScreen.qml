pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// One task application's predictions: the form, whose inputs follow the
// application's key and the type of the user's data, the predict button, and
// the application's earlier predictions. The form's values and the sending
// live in the TaskApplicationController, the history in the
// ModelPredictionController; each field shows the controller's value, so what
// is sent is what is on screen. Opened from the catalogue (a card's Predict, a
// document upload, a retraining), the page works on the catalogue's controller
// and reads the categories, projects and languages it holds, asking only for
// the application and its history; opened alone, its own controller loads them.
PageScaffold {
    id: screen
    objectName: "TaskAppPredictionScreen"

    readonly property TaskApplicationController controller:
        ControllerRegistry.share("TaskApplicationController", "") as TaskApplicationController
    readonly property ModelPredictionController predictions:
        ControllerRegistry.put("ModelPredictionController", "") as ModelPredictionController
    // The application the route asks for ("s" divided back; 0 when unreadable).
    property int applicationId: NavigationService.routeId("s")
    // A route that names no application (typed into Go to) shows none.
    readonly property bool named: screen.applicationId > 0
    readonly property var application: screen.controller.selectedTaskApplication
    // Only the application asked for is shown: while another one (the one
    // shown before) is still selected, the page waits.
    readonly property bool ready: screen.application.id !== undefined
                                  && Number(screen.application.id) === screen.applicationId
    readonly property var rows: screen.controller.formRows
    readonly property real cardPadding: screen.width < 576 ? 16 : 24

    title: screen.ready ? qsTrId("application_predictions").arg(screen.application.name) : qsTrId("predictions")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("predictions") }]
    loading: screen.named && !screen.ready
             && (screen.controller.applicationLoading || screen.controller.applicationFailureText.length === 0)
    // The application could not be read: why, with Retry.
    failureText: screen.named && !screen.ready && !screen.controller.applicationLoading
                 ? screen.controller.applicationFailureText : ""
    // No application named, or one the gateway does not have.
    missingText: !screen.named ? qsTrId("no_task_application_chosen")
                 : !screen.ready && screen.controller.applicationMissing ? qsTrId("task_application_not_there") : ""
    backText: qsTrId("go_back_to_task_pps")
    backRoute: RoutesName.taskApplications
    onRetryRequested: screen.refresh()
    tools: [
        ToolButton {
            id: refresh
            function accessiblePressAction(): void { MyKit.click(refresh) }
            // The kit's ring: the style's own focus mark is a faint halo.
            FocusRing { id: refreshRing; shown: refreshRing.keyFocus(refresh); gap: -2; radius: width / 2 }
            objectName: "refreshPrediction"
            visible: screen.named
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
        screen.applicationId = NavigationService.routeId("s")
        if (!screen.named)
            return
        screen.controller.fetchTaskApplication(screen.applicationId)
        screen.controller.fetchProjects()
        screen.controller.loadLanguages()
        screen.controller.fetchCategories()
        // The history of the application the route names, whether or not the
        // application itself could be read: never every application's.
        screen.predictions.fetchPredictions(false, true, String(screen.applicationId))
    }

    Component.onCompleted: {
        if (!screen.named)
            return
        screen.controller.fetchTaskApplication(screen.applicationId)
        screen.predictions.fetchPredictions(false, true, String(screen.applicationId))
    }
    // Shown again after a page above it chose another application on the
    // controller they share: the page reads its own application again.
    property bool shownBefore: false
    StackView.onActivated: {
        if (screen.shownBefore && screen.named && !screen.ready && screen.application.id !== undefined
                && !screen.controller.applicationLoading)
            screen.controller.fetchTaskApplication(screen.applicationId)
        screen.shownBefore = true
    }
    // What the page started ends with it: a prediction still to be answered
    // says nothing over the catalogue the user went back to.
    Component.onDestruction: {
        if (screen.controller !== null)
            screen.controller.predictionPageClosed(screen)
    }

    // A successful prediction reloads the application's history from its
    // first page (that of this page's application: another prediction page
    // may work on the same controller).
    Connections {
        target: screen.controller
        function onPredictionsReloadRequested(taskAppId: string): void {
            if (taskAppId === String(screen.applicationId))
                screen.predictions.fetchPredictions(false, true, taskAppId)
        }
    }

    ColumnLayout {
        x: Theme.flexSpacing
        width: screen.width - 2 * Theme.flexSpacing
        spacing: Theme.flexSpacing

        MyCard {
            objectName: "taskAppPredictionCard"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.flexSpacing
            paddingAll: screen.cardPadding

            ColumnLayout {
                id: form
                width: parent.width
                spacing: 16

                MyButton {
                    objectName: "backToTaskApps"
                    Layout.maximumWidth: form.width
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.contentTheme.secondary
                    onClicked: NavigationService.toNamed(RoutesName.taskApplications)
                    RowLayout {
                        spacing: 8
                        MyIcon { name: "chevronLeft"; size: 16; color: Theme.contentTheme.secondaryForeground }
                        MyText {
                            Layout.maximumWidth: form.width - 72
                            text: qsTrId("go_back_to_task_pps")
                            fontWeight: 600
                            color: Theme.contentTheme.secondaryForeground
                            maxLines: 2
                            overflow: "ellipsis"
                        }
                    }
                }

                SearchableDropDown {
                    objectName: "taskAppModel"
                    Layout.fillWidth: true
                    label: qsTrId("select_model") + ":"
                    searchable: false
                    choices: screen.controller.modelChoices
                    value: screen.controller.selectedModelId
                    onActivated: value => screen.controller.selectModel(value)
                }

                SearchableDropDown {
                    objectName: "dataType"
                    Layout.fillWidth: true
                    label: qsTrId("type_of_your_data")
                    placeholderText: qsTrId("select_type_of_your_data")
                    searchable: false
                    choices: ["text", "document"]
                    value: screen.controller.dataType
                    onActivated: value => screen.controller.dataType = value
                }

                TextRow {
                    objectName: "sentence1"
                    visible: screen.rows.includes("sentence1")
                    label: qsTrId("first_entence")
                    hint: qsTrId("enter_first_entence")
                    lines: 2
                    value: screen.controller.sentence1
                    onEdited: text => screen.controller.sentence1 = text
                }
                TextRow {
                    objectName: "sentence2"
                    visible: screen.rows.includes("sentence2")
                    label: qsTrId("second_entence")
                    hint: qsTrId("enter_second_entence")
                    lines: 2
                    value: screen.controller.sentence2
                    onEdited: text => screen.controller.sentence2 = text
                }
                SearchableDropDown {
                    objectName: "contentCategory"
                    visible: screen.rows.includes("contentCategory")
                    Layout.fillWidth: true
                    label: qsTrId("content_category")
                    placeholderText: qsTrId("select_content_category")
                    searchable: false
                    choices: screen.controller.contentCategories
                    value: screen.controller.category
                    onActivated: value => screen.controller.category = value
                }
                SearchableDropDown {
                    objectName: "sizeCategory"
                    visible: screen.rows.includes("sizeCategory")
                    Layout.fillWidth: true
                    label: qsTrId("size_category")
                    placeholderText: qsTrId("select_size")
                    searchable: false
                    choices: screen.controller.sizeCategories
                    value: screen.controller.sizeCategory
                    onActivated: value => screen.controller.sizeCategory = value
                }
                TextRow {
                    objectName: "size"
                    visible: screen.rows.includes("size")
                    label: qsTrId("size")
                    hint: qsTrId("size_hint")
                    numbers: true
                    value: screen.controller.size
                    onEdited: text => screen.controller.size = text
                }
                SearchableDropDown {
                    objectName: "summaryCategory"
                    visible: screen.rows.includes("summaryCategory")
                    Layout.fillWidth: true
                    label: qsTrId("category")
                    placeholderText: qsTrId("select_category")
                    searchable: false
                    choices: screen.controller.summaryCategories
                    value: screen.controller.category
                    onActivated: value => screen.controller.category = value
                }
                TextRow {
                    readonly property string promptLabel: screen.ready && (screen.application.label ?? "").length > 0
                                                          ? screen.application.label : qsTrId("text")
                    objectName: "prompt"
                    visible: screen.rows.includes("prompt")
                    label: promptLabel
                    hint: promptLabel
                    lines: 3
                    value: screen.controller.prompt
                    onEdited: text => screen.controller.prompt = text
                }
                TextRow {
                    objectName: "context"
                    visible: screen.rows.includes("context")
                    label: qsTrId("document_text")
                    hint: qsTrId("enter_document_text")
                    lines: 3
                    value: screen.controller.contextText
                    onEdited: text => screen.controller.contextText = text
                }
                SearchableDropDown {
                    objectName: "sourceLanguage"
                    visible: screen.rows.includes("sourceLanguage")
                    Layout.fillWidth: true
                    label: qsTrId("source_langauge")
                    placeholderText: qsTrId("language")
                    searchPlaceholderText: qsTrId("language")
                    choices: screen.controller.languages
                    value: screen.controller.sourceLanguage
                    onActivated: value => screen.controller.sourceLanguage = value
                }
                SearchableDropDown {
                    objectName: "targetLanguage"
                    visible: screen.rows.includes("targetLanguage")
                    Layout.fillWidth: true
                    label: qsTrId("target_language")
                    placeholderText: qsTrId("language")
                    searchPlaceholderText: qsTrId("language")
                    choices: screen.controller.languages
                    value: screen.controller.targetLanguage
                    onActivated: value => screen.controller.targetLanguage = value
                }

                // The document to send.
                ColumnLayout {
                    objectName: "documentSection"
                    visible: screen.rows.includes("document")
                    Layout.fillWidth: true
                    spacing: 8

                    MyText {
                        Layout.fillWidth: true
                        text: qsTrId("data_file") + " *"
                        type: "labelLarge"
                        fontWeight: 600
                    }
                    RowLayout {
                        visible: screen.controller.documentFileName.length > 0
                        Layout.fillWidth: true
                        spacing: 8
                        MyIcon { name: "file"; size: 18; color: Theme.primaryColor }
                        MyText {
                            objectName: "documentName"
                            Layout.fillWidth: true
                            text: screen.controller.documentFileName
                            maxLines: 1
                            softWrap: false
                            overflow: "ellipsis"
                        }
                        SquareButton {
                            objectName: "removeDocument"
                            glyph: "x"
                            accent: Theme.contentTheme.danger
                            // It takes the file off the form; the file itself stays.
                            Accessible.name: qsTrId("remove_file") + ": " + screen.controller.documentFileName
                            onTap: screen.controller.removeFile()
                        }
                    }
                    MyButton {
                        objectName: "selectDocument"
                        Layout.maximumWidth: form.width
                        form: "rounded"
                        borderRadiusAll: 8
                        backgroundColor: Theme.primaryColor
                        onClicked: screen.controller.selectFile()
                        RowLayout {
                            spacing: 8
                            MyIcon { name: "upload"; size: 16; color: Theme.contentTheme.primaryForeground }
                            MyText {
                                Layout.maximumWidth: form.width - 72
                                text: qsTrId("select_document_file")
                                fontWeight: 600
                                color: Theme.contentTheme.primaryForeground
                                maxLines: 2
                                overflow: "ellipsis"
                            }
                        }
                    }
                    MyText {
                        Layout.fillWidth: true
                        text: qsTrId("supported_formats") + ": .pdf, docx, .txt"
                        type: "bodySmall"
                        muted: true
                    }
                }

                SearchableDropDown {
                    objectName: "knowledgeProject"
                    visible: screen.rows.includes("project")
                    Layout.fillWidth: true
                    placeholderText: qsTrId("select_proj_with_docs")
                    searchable: false
                    choices: screen.controller.projectChoices
                    value: screen.controller.projectId
                    onActivated: value => screen.controller.projectId = value
                }

                MyButton {
                    objectName: "predictButton"
                    Layout.topMargin: 8
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    // The controller sends one prediction at a time.
                    onClicked: screen.controller.makePrediction(screen)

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
                            visible: screen.controller.submitting
                            running: visible
                            Material.accent: Theme.contentTheme.primaryForeground
                        }
                        RowLayout {
                            id: predictLabel
                            anchors.centerIn: parent
                            visible: !screen.controller.submitting
                            spacing: 8
                            MyIcon { name: "upload"; size: 16; color: Theme.contentTheme.primaryForeground }
                            MyText {
                                text: qsTrId("predict")
                                fontWeight: 600
                                color: Theme.contentTheme.primaryForeground
                                softWrap: false
                            }
                        }
                    }
                }

                MyDivider {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                }

                PredictionHistorySection {
                    objectName: "taskAppHistory"
                    Layout.fillWidth: true
                    predictions: screen.predictions
                }
            }
        }
    }

    // A label above a text field of one or more lines.
    component TextRow: ColumnLayout {
        id: textRow
        property string label
        property string hint
        property int lines: 1
        property bool numbers: false
        property string value
        signal edited(string text)

        Layout.fillWidth: true
        spacing: 6

        MyText {
            Layout.fillWidth: true
            text: textRow.label
            type: "labelLarge"
            fontWeight: 600
            maxLines: 2
            overflow: "ellipsis"
        }
        TextField {
            id: line
            cursorDelegate: FieldCursor {}
            objectName: textRow.lines === 1 ? textRow.objectName + "Field" : ""
            visible: textRow.lines === 1
            Layout.fillWidth: true
            text: textRow.value
            placeholderText: textRow.hint
            placeholderTextColor: Theme.placeholderText
            // Named by the label above it; the hint tells what to write.
            Accessible.name: textRow.label
            Accessible.description: textRow.hint
            inputMethodHints: textRow.numbers ? Qt.ImhDigitsOnly : Qt.ImhNone
            font.pixelSize: 14
            selectByMouse: true
            leftPadding: 14
            rightPadding: 14
            background: FieldOutline { focused: line.activeFocus }
            onTextEdited: textRow.edited(line.text)
        }
        KitScrollView {
            id: areaScroller
            visible: textRow.lines > 1
            Layout.fillWidth: true
            Layout.preferredHeight: area.topPadding + area.bottomPadding + textRow.lines * metrics.height

            KitTextArea {
                id: area
                cursorDelegate: FieldCursor {}
                objectName: textRow.lines > 1 ? textRow.objectName + "Field" : ""
                text: textRow.value
                placeholderText: textRow.hint
                placeholderTextColor: Theme.placeholderText
                Accessible.name: textRow.label
                Accessible.description: textRow.hint
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                font.pixelSize: 14
                leftPadding: 14
                rightPadding: Math.max(14, areaScroller.barRoom)
                topPadding: 12
                bottomPadding: 12
                background: FieldOutline { focused: area.activeFocus }
                onTextChanged: if (area.text !== textRow.value) textRow.edited(area.text)
            }
        }
        FontMetrics {
            id: metrics
            font.pixelSize: 14
        }
    }
}
