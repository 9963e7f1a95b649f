pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The history of earlier predictions under a form (the study tools, a task
// application): an optional heading with the count loaded of the total, then a
// spinner while the first page loads, "no_predictions" when there is none, or
// the table, newest first, whose long texts are cut and open whole from their
// eye buttons; under the table, the next page's spinner or its button.
//   predictions     the ModelPredictionController holding the history
//   headingVisible  the "previous_predictions" heading with its count
//   taskColumn      a column of the records' task keys
//   translateInput  input texts that are keys of the text table show their text
ColumnLayout {
    id: section

    property ModelPredictionController predictions
    property bool headingVisible: true
    property bool taskColumn: true
    property bool translateInput: false

    readonly property int loadedCount: section.predictions ? section.predictions.predictions.count : 0

    spacing: 16

    PredictionHistoryModel {
        id: history
        controller: section.predictions
        translateInput: section.translateInput
    }

    RowLayout {
        objectName: "historyHeading"
        visible: section.headingVisible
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
            visible: section.predictions !== null && section.predictions.totalPredictions > 0
            text: qsTrId("count_of_total").arg(Utils.countText(section.loadedCount))
                                                    .arg(Utils.countText(section.predictions ? section.predictions.totalPredictions : 0))
            type: "bodySmall"
            muted: true
            softWrap: false
        }
    }

    BusyIndicator {
        objectName: "historySpinner"
        Layout.alignment: Qt.AlignHCenter
        visible: section.predictions !== null && section.predictions.loading && section.loadedCount === 0
        running: visible
    }
    // A failed load stands where the history would, with Retry.
    LazyLoader {
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        active: section.predictions !== null && !section.predictions.loading && section.loadedCount === 0
                && section.predictions.predictionsFailureText.length > 0
        visible: active
        component: PageFailure {
            text: section.predictions ? section.predictions.predictionsFailureText : ""
            onRetried: if (section.predictions) section.predictions.retryPredictions()
        }
    }
    MyText {
        objectName: "noPredictions"
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        visible: section.predictions !== null && !section.predictions.loading && section.loadedCount === 0
                 && section.predictions.predictionsFailureText.length === 0
        text: qsTrId("no_predictions")
        textAlign: "center"
        muted: true
    }

    DataTable {
        id: table
        objectName: "predictionTable"
        Layout.fillWidth: true
        Layout.preferredHeight: table.implicitHeight
        visible: history.count > 0
        model: history.rows
        rowHeight: 60
        // The whole row, its delete button too, in sight beside the full menu
        // at 1280 (the table is 934 wide there): the cut texts on two lines.
        columnSpacing: 20
        columns: {
            const task = section.taskColumn
            const all = [
                { "role": "outputShort", "title": qsTrId("prediction"), "width": task ? 190 : 220, "delegate": outputCell },
                { "role": "inputShort", "title": qsTrId("input_prompt"), "width": task ? 190 : 220, "delegate": inputCell,
                  "spokenRole": "inputSpoken" },
                { "role": "modelName", "title": qsTrId("model"), "width": task ? 130 : 150 }
            ]
            if (task)
                all.push({ "role": "taskKey", "title": qsTrId("task"), "width": 100 })
            // Newest first, whatever a tap on the heading does.
            all.push({ "role": "predictedAtText", "title": qsTrId("created_at"), "width": task ? 130 : 140, "muted": true,
                       "sorted": "descending" })
            return all
        }
        // Told apart by what came out, went in and when (one answer is often given many times).
        rowNameRoles: ["outputText", "inputSpoken", "predictedAtText"]
        actions: [{ "name": "deletePrediction", "label": qsTrId("delete_prediction"), "glyph": "trash2", "color": Theme.contentTheme.danger }]
        onActionTriggered: (name, row, recordId) => section.predictions.deletePrediction(recordId)
    }

    // The next page's spinner while it loads, else its button while there is one.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        visible: section.loadedCount > 0 && section.predictions !== null
                 && (section.predictions.moreLoading || section.predictions.hasMorePredictions)

        BusyIndicator {
            anchors.centerIn: parent
            visible: section.predictions !== null && section.predictions.moreLoading
            running: visible
        }
        MyButton {
            objectName: "loadMorePredictions"
            anchors.centerIn: parent
            visible: section.predictions !== null && !section.predictions.moreLoading
                     && section.predictions.hasMorePredictions
            form: "rounded"
            borderRadiusAll: 8
            backgroundColor: Theme.primaryColor
            onClicked: section.predictions.loadMorePredictions()
            MyText {
                text: qsTrId("load_more")
                fontWeight: 600
                color: Theme.contentTheme.primaryForeground
                softWrap: false
            }
        }
    }

    // The cut texts, each with the eye that opens it whole.
    Component {
        id: outputCell
        CutTextCell {
            role: "outputShort"
            wholeRole: "outputText"
            title: qsTrId("prediction")
            eyeName: "viewOutput"
            rowRoles: ["inputSpoken", "predictedAtText"]
        }
    }
    Component {
        id: inputCell
        CutTextCell {
            role: "inputShort"
            wholeRole: "inputShown"
            spokenRole: "inputSpoken"
            title: qsTrId("input_prompt")
            eyeName: "viewInput"
            rowRoles: ["outputText", "predictedAtText"]
        }
    }
}
