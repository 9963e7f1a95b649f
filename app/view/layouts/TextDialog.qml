pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Norvia
import Norvia.Core

// The dialog that shows a long text (a prediction, a recipe, a topic note):
// selectable and scrolling, with close, mark-as-read, copy and the exports to
// a text, PDF or Word file. A tap outside or Escape closes it (an
// OverlayDialog, made for one text: it deletes itself once closed).
OverlayDialog {
    id: textDialog
    objectName: "textDialog"

    required property string dialogTitle
    required property string bodyText
    required property bool markAsRead
    required property int topicId
    required property int noteId
    // The course controller's state when the dialog opened.
    required property bool markLoading

    anchors.centerIn: parent
    // The buttons' text reads on the dark theme too.
    Material.accent: Theme.primaryText
    width: Math.min(textDialog.parent ? textDialog.parent.width - 48 : 760, 760)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    destroyOnClose: true
    title: textDialog.dialogTitle

    KitScrollView {
        id: bodyScroller
        // The text scrolls once the dialog would outgrow the window.
        implicitWidth: textDialog.availableWidth
        implicitHeight: Math.min(bodyArea.implicitHeight,
                                 textDialog.parent.height - 48 - textDialog.topPadding - textDialog.bottomPadding
                                 - textDialog.implicitHeaderHeight - textDialog.implicitFooterHeight)
        clip: true

        KitTextArea {
            id: bodyArea
            cursorDelegate: FieldCursor {}
            objectName: "textDialogBody"
            text: textDialog.bodyText
            // A reader meets the text by the dialog's title.
            Accessible.name: textDialog.dialogTitle
            readOnly: true
            selectByMouse: true
            persistentSelection: true
            wrapMode: TextEdit.Wrap
            background: null
            padding: 0
            rightPadding: bodyScroller.barRoom
        }
    }

    // Actions 8 apart in a row that wraps, rows 4 apart: the flow keeps
    // 4 and each button adds 2 on either side. Their words as the table
    // writes them, in one case, as the other dialogs' buttons.
    footer: Flow {
        spacing: 4
        leftPadding: 14
        rightPadding: 14
        bottomPadding: 8

        Button {
            id: textDialogCloseButton
            function accessiblePressAction(): void { MyKit.click(textDialogCloseButton) }
            objectName: "textDialogClose"
            text: qsTrId("close")
            flat: true
            font.capitalization: Font.MixedCase
            topInset: 0
            bottomInset: 0
            leftInset: 2
            rightInset: 2
            highlighted: true
            onClicked: textDialog.close()
            FocusRing { id: closeRing; shown: closeRing.keyFocus(textDialogCloseButton); gap: 0 }
        }
        Button {
            id: markButton
            function accessiblePressAction(): void { MyKit.click(markButton) }
            objectName: "textDialogMarkAsRead"
            visible: textDialog.markAsRead
            enabled: !textDialog.markLoading
            flat: true
            font.capitalization: Font.MixedCase
            topInset: 0
            bottomInset: 0
            leftInset: 2
            rightInset: 2
            highlighted: true
            text: qsTrId("mark_as_read")
            onClicked: MessageHub.markAsRead(textDialog.topicId, textDialog.noteId)
            FocusRing { id: markRing; shown: markRing.keyFocus(markButton); gap: 0 }

            TextMetrics {
                id: markMetrics
                font: markButton.font
                text: markButton.text
            }

            contentItem: Item {
                implicitWidth: textDialog.markLoading ? 20 : Math.ceil(markMetrics.advanceWidth)
                implicitHeight: Math.max(20, Math.ceil(markMetrics.height))

                Label {
                    anchors.centerIn: parent
                    visible: !textDialog.markLoading
                    text: markButton.text
                    font: markButton.font
                    color: markButton.Material.accentColor
                }
                BusyIndicator {
                    objectName: "textDialogMarkBusy"
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    padding: 0
                    visible: textDialog.markLoading
                    running: visible
                }
            }
        }
        Button {
            id: copyButton
            function accessiblePressAction(): void { MyKit.click(copyButton) }
            objectName: "textDialogCopy"
            text: qsTrId("copy")
            flat: true
            font.capitalization: Font.MixedCase
            topInset: 0
            bottomInset: 0
            leftInset: 2
            rightInset: 2
            highlighted: true
            onClicked: MessageHub.copyText(textDialog.bodyText)
            FocusRing { id: copyRing; shown: copyRing.keyFocus(copyButton); gap: 0 }
        }
        Button {
            id: txtButton
            function accessiblePressAction(): void { MyKit.click(txtButton) }
            objectName: "textDialogTxt"
            text: qsTrId("txt")
            flat: true
            font.capitalization: Font.MixedCase
            topInset: 0
            bottomInset: 0
            leftInset: 2
            rightInset: 2
            highlighted: true
            onClicked: MessageHub.exportText("txt", textDialog.bodyText)
            FocusRing { id: txtRing; shown: txtRing.keyFocus(txtButton); gap: 0 }
        }
        Button {
            id: pdfButton
            function accessiblePressAction(): void { MyKit.click(pdfButton) }
            objectName: "textDialogPdf"
            text: qsTrId("pdf")
            flat: true
            font.capitalization: Font.MixedCase
            topInset: 0
            bottomInset: 0
            leftInset: 2
            rightInset: 2
            highlighted: true
            onClicked: MessageHub.exportText("pdf", textDialog.bodyText)
            FocusRing { id: pdfRing; shown: pdfRing.keyFocus(pdfButton); gap: 0 }
        }
        Button {
            id: wordButton
            function accessiblePressAction(): void { MyKit.click(wordButton) }
            objectName: "textDialogWord"
            text: qsTrId("word")
            flat: true
            font.capitalization: Font.MixedCase
            topInset: 0
            bottomInset: 0
            leftInset: 2
            rightInset: 2
            highlighted: true
            onClicked: MessageHub.exportText("word", textDialog.bodyText)
            FocusRing { id: wordRing; shown: wordRing.keyFocus(wordButton); gap: 0 }
        }
    }
}
