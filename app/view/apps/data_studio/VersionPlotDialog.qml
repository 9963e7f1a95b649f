pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The choices of a plot: the column to group by, the field and how it is
// aggregated, and the two axes. Every opening starts afresh (nothing chosen,
// "sum"); "generate" hands the choices to the controller and closes at once.
RouteDialog {
    id: dialog

    property DatasetController controller
    property string versionId
    property string groupByValue
    property string fieldValue
    property string operationValue: "sum"
    property string xValue
    property string yValue

    heading: qsTrId("generate_plot")
    actionText: qsTrId("generate")
    closeText: qsTrId("close")

    onAboutToShow: {
        dialog.groupByValue = ""
        dialog.fieldValue = ""
        dialog.operationValue = "sum"
        dialog.xValue = ""
        dialog.yValue = ""
    }
    onActionTriggered: {
        dialog.controller.createPlot(dialog.fieldValue, dialog.groupByValue.length > 0 ? [dialog.groupByValue] : [],
                                     dialog.operationValue, dialog.versionId, dialog.xValue, dialog.yValue)
        dialog.finish()
    }

    SearchableDropDown {
        objectName: "plotGroupBy"
        Layout.fillWidth: true
        label: qsTrId("group_by")
        choices: dialog.controller ? dialog.controller.columns : []
        value: dialog.groupByValue
        onActivated: value => dialog.groupByValue = value
    }
    SearchableDropDown {
        objectName: "plotField"
        Layout.fillWidth: true
        label: qsTrId("aggregator_field")
        choices: dialog.controller ? dialog.controller.columns : []
        value: dialog.fieldValue
        onActivated: value => dialog.fieldValue = value
    }
    SearchableDropDown {
        objectName: "plotOperation"
        Layout.fillWidth: true
        label: qsTrId("operation")
        searchable: false
        choices: dialog.controller ? Array.from(dialog.controller.plotOperations).map(op => ({ "text": op.toUpperCase(), "value": op })) : []
        value: dialog.operationValue
        onActivated: value => dialog.operationValue = value
    }
    SearchableDropDown {
        objectName: "plotX"
        Layout.fillWidth: true
        label: qsTrId("x_axis")
        choices: dialog.controller ? dialog.controller.columns : []
        value: dialog.xValue
        onActivated: value => dialog.xValue = value
    }
    SearchableDropDown {
        objectName: "plotY"
        Layout.fillWidth: true
        label: qsTrId("y_axis")
        choices: dialog.controller ? dialog.controller.columns : []
        value: dialog.yValue
        onActivated: value => dialog.yValue = value
    }
}
