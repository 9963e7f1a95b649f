pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The request of one mini service: one line per field of the service, the
// budget range with its line, and notes. Only a field the gateway declares a
// number is checked (a number as the language writes it, or empty; refused,
// its message shows under it, brought into sight): the submit sends the
// request, and the dialog stays (with its spinner, taking no input) until
// the gateway has taken it; one that could not be sent stays as typed, and the
// page says how it went. Its state is the controller's, made by openRequest().
//   controller   the page's ServicesController
RouteDialog {
    id: dialog
    objectName: "serviceRequestDialog"

    required property ServicesController controller

    heading: dialog.controller.requestName.length > 0 ? dialog.controller.requestName : qsTrId("request_service")
    actionText: qsTrId("submit")
    closeText: qsTrId("cancel")
    busy: dialog.controller.requestSubmitting
    lockWhileBusy: true
    onActionTriggered: dialog.controller.submitRequest()

    Connections {
        target: dialog.controller
        function onRequestSent(): void { dialog.finish() }
    }

    // The service's fields, however many: only those in sight are built (what
    // is typed lives in the form). Each label stands on one line (whole in its
    // tooltip), so that every field takes the same room. They stand in an
    // item of their own, not in the dialog's layout: they are rebuilt for the
    // next service while the dialog is closed, where no layout is polished,
    // and a layout of Qt 6.4 would go on listing the destroyed fields (see
    // RetrainTaskBlock).
    FieldsInSight {
        id: requestFields
        objectName: "requestFields"
        Layout.fillWidth: true
        Layout.preferredHeight: requestFields.implicitHeight
        model: dialog.controller.requestFields
        nameRole: "key"
        validator: dialog.controller.requestForm
        rowHeight: fieldSize.implicitHeight + requestFields.spacing

        // One field's height, measured with a line of message under it: the
        // room a refused number's message takes.
        FormField {
            id: fieldSize
            visible: false
            width: requestFields.width
            label: "X"
            labelLines: 1
            message: "X"
        }

        delegate: FormField {
            id: field
            required property string key
            required property string fieldLabel
            required property real cellY
            y: field.cellY
            width: requestFields.width
            objectName: "requestField:" + field.key
            validator: dialog.controller.requestForm
            fieldName: field.key
            label: field.fieldLabel
            labelLines: 1
        }
    }

    MyText {
        objectName: "budgetLine"
        Layout.fillWidth: true
        text: dialog.controller.budgetText
        type: "labelLarge"
        fontWeight: 600
    }

    MyRangeSlider {
        objectName: "budgetSlider"
        Accessible.name: dialog.controller.budgetText
        Layout.fillWidth: true
        from: 100
        to: 100000
        divisions: 100
        first.value: dialog.controller.budgetStart
        second.value: dialog.controller.budgetEnd
        // "$10,000" ("$10.000" in Spanish), as the budget line reads.
        labelFormatter: value => "$" + Utils.countText(Math.floor(value))
        onRangeMoved: (first, second) => dialog.controller.setBudgetRange(first, second)
    }

    MyText {
        Layout.fillWidth: true
        text: qsTrId("give_more_details")
        type: "labelLarge"
        fontWeight: 600
    }
    FormArea {
        objectName: "requestNotes"
        textController: dialog.controller.notesController
        placeholderText: qsTrId("explain_what_you_want") + "..."
        // Named by the label above it, as the eye reads it.
        accessibleName: qsTrId("give_more_details")
        lines: 3
    }
}
