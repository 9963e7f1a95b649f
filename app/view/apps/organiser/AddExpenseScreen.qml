pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The dialog that records an expense: amount, category (searchable), the
// sub-category (typed, or chosen from those used before with the category,
// with "Add new..."), note and date. Its state lives in the page's
// ExpenseController (see RecordDialog).
//   openCreate()  empty amount and note, today's date; the category stays
RecordDialog {
    id: dialog
    objectName: "addExpenseDialog"

    required property ExpenseController controller

    component Labelled: ColumnLayout {
        id: labelled
        property string label
        default property alias field: holder.data
        Layout.fillWidth: true
        spacing: 6
        MyText {
            Layout.fillWidth: true
            text: labelled.label
            type: "labelLarge"
            fontWeight: 600
        }
        Item {
            id: holder
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
        }
    }

    component PlainField: TextField {
        id: plain
        // (Wrapped by hand: Qt 6.4 makes no component of it inside an inline component.)
        cursorDelegate: Component { FieldCursor {} }
        placeholderTextColor: Theme.placeholderText
        width: parent ? parent.width : implicitWidth
        font.pixelSize: 14
        selectByMouse: true
        leftPadding: 14
        rightPadding: 14
        background: FieldOutline {
            implicitHeight: 48
            focused: plain.activeFocus
        }
    }

    form: dialog.controller.form
    recordController: dialog.controller
    addHeading: qsTrId("add_expense")
    addAction: qsTrId("submit")
    firstField: amountField.input

    FormField {
        id: amountField
        objectName: "expenseAmount"
        validator: dialog.form.validator
        fieldName: "amount"
        label: qsTrId("amount")
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onSubmitted: dialog.trigger()
    }

    SearchableDropDown {
        objectName: "expenseCategory"
        label: qsTrId("category")
        validator: dialog.form.validator
        fieldName: "category"
        choices: dialog.controller.categoryChoices
        value: dialog.controller.selectedCategoryKey
        filterDelay: 1000
        popupMaxHeight: 350
        onActivated: value => dialog.controller.onCategoryChanged(String(value))
    }

    Labelled {
        visible: dialog.controller.subCategoryIsText
        label: qsTrId("sub_category")
        PlainField {
            objectName: "expenseSubCategoryTyped"
            Accessible.name: qsTrId("sub_category")
            text: dialog.controller.selectedSubCategoryText
            placeholderText: qsTrId("sub_category_example")
            onTextEdited: dialog.controller.typeSubCategory(text)
        }
    }

    SearchableDropDown {
        objectName: "expenseSubCategory"
        visible: !dialog.controller.subCategoryIsText
        label: qsTrId("sub_category")
        searchable: false
        showsUnlistedValue: true
        choices: dialog.controller.subCategoryChoices
        value: dialog.controller.selectedSubCategoryText
        onActivated: value => {
            if (value === "add_new")
                newSubCategory.openEmpty()
            else
                dialog.controller.chooseSubCategory(String(value))
        }
    }

    Labelled {
        label: qsTrId("note")
        PlainField {
            objectName: "expenseNote"
            Accessible.name: qsTrId("note")
            text: dialog.controller.noteController.text
            onTextEdited: dialog.controller.noteController.text = text
        }
    }

    DateField {
        objectName: "expenseDate"
        placeholderText: qsTrId("select_date")
        value: dialog.controller.selectedDateText
        firstDate: "2000-01-01"
        lastDate: "2100-01-01"
        onActivated: date => dialog.controller.pickDate(date)
    }

    // "Add Sub-category": a name for a sub-category not used before.
    RouteDialog {
        id: newSubCategory
        objectName: "newSubCategoryDialog"

        property bool added: false

        function openEmpty(): void {
            newSubCategory.added = false
            newName.text = ""
            newSubCategory.open()
        }

        heading: qsTrId("add_sub_category")
        actionText: qsTrId("add")
        closeText: qsTrId("cancel")
        initialFocus: newName
        onActionTriggered: {
            newSubCategory.added = true
            dialog.controller.addSubCategoryText(newName.text)
            newSubCategory.finish()
        }
        onClosed: if (!newSubCategory.added) dialog.controller.cancelSubCategory()

        PlainField {
            id: newName
            objectName: "newSubCategoryName"
            Layout.fillWidth: true
            Accessible.name: qsTrId("sub_category")
            placeholderText: qsTrId("enter_new_sub_category")
            onAccepted: newSubCategory.trigger()
        }
    }
}
