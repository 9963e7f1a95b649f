import QtQuick

// A RouteDialog asking for one line of text: the title, a field with a hint,
// and the action, which answers with the field's text as it stands (possibly
// empty); Enter in the field does the same. Closing it otherwise (its close
// button or glyph, Escape, a press outside) answers nothing. Each opening
// starts from an empty field. Controllers ask through TextPrompt
// (text_prompt.h), which the window's TextPromptHost shows this for.
//   openWith(title, hint, actionText, numeric)
//   signal submitted(text)   the action
//   signal dismissed()       closed without the action
// objectNames: "x" (the dialog), "xInputField" (the field), "xSave" (the
// action), "xCancel", "xClose".
RouteDialog {
    id: prompt

    property bool answered: false

    signal submitted(string text)
    signal dismissed()

    function openWith(title: string, hint: string, action: string, numeric: bool): void {
        prompt.heading = title
        prompt.actionText = action
        field.placeholderText = hint
        field.inputMethodHints = numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        field.input.text = ""
        prompt.answered = false
        prompt.open()
    }

    onActionTriggered: {
        prompt.answered = true
        prompt.submitted(field.input.text)
        prompt.finish()
    }
    initialFocus: field.input
    onClosed: if (!prompt.answered) prompt.dismissed()

    FormField {
        id: field
        objectName: prompt.objectName + "Input"
        onSubmitted: prompt.trigger()
    }
}
