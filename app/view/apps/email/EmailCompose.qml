pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The mail folder panel of the inbox and the reading page: "Compose" (opens
// the compose dialog over the page with the page's editor), the folders, the
// labels and the storage gauge. Folder and label rows only show their tap
// highlight.
//   editor   the page's RichTextEditorController, handed to each dialog
MyCard {
    id: panel

    property RichTextEditorController editor

    function openCompose(): void {
        const dialog = composeDialog.createObject(panel) as ComposeEmail
        dialog.open()
    }

    height: 800
    paddingAll: 24
    shadow: MyShadow { elevation: 0.7 }

    Component {
        id: composeDialog
        ComposeEmail {
            editor: panel.editor
        }
    }

    ColumnLayout {
        width: parent.width
        height: parent.height
        spacing: 20

        MyButton {
            objectName: "composeButton"
            Layout.fillWidth: true
            form: "block"
            backgroundColor: Theme.contentTheme.danger
            padding: 20
            onClicked: panel.openCompose()
            MyText {
                text: qsTrId("compose")
                color: Theme.contentTheme.dangerForeground
                fontWeight: 600
                maxLines: 1
                overflow: "ellipsis"
            }
        }

        Repeater {
            model: [
                { "key": "inbox", "glyph": "inboxLine" }, { "key": "starred", "glyph": "starLine" },
                { "key": "draft", "glyph": "articleLine" }, { "key": "sent_mail", "glyph": "mailSendLine" },
                { "key": "trash", "glyph": "deleteBinLine" }, { "key": "important", "glyph": "priceTag3Line" },
                { "key": "spam", "glyph": "alertLine" }]
            delegate: TapRow {
                id: folder
                required property var modelData
                objectName: "folder:" + folder.modelData.key
                Layout.fillWidth: true
                MyIcon {
                    set: "line"
                    name: folder.modelData.glyph
                    size: 16
                    color: Theme.contentTheme.muted
                }
                MyText {
                    Layout.fillWidth: true
                    text: qsTrId(folder.modelData.key)
                    type: "bodySmall"
                    fontWeight: 600
                    muted: true
                    maxLines: 2
                    overflow: "ellipsis"
                }
            }
        }

        MyText {
            Layout.fillWidth: true
            text: qsTrId("labels")
            type: "bodyMedium"
            fontWeight: 600
        }

        Repeater {
            model: [
                { "key": "updates", "color": "#2196F3" }, { "key": "friends", "color": "#FF9800" },
                { "key": "family", "color": "#4CAF50" }, { "key": "social", "color": "#448AFF" },
                { "key": "important", "color": "#F44336" }, { "key": "promotions", "color": "#9E9E9E" }]
            delegate: TapRow {
                id: label
                required property var modelData
                objectName: "label:" + label.modelData.key
                Layout.fillWidth: true
                Rectangle {
                    width: 12
                    height: 12
                    radius: 6
                    color: label.modelData.color
                }
                MyText {
                    Layout.fillWidth: true
                    text: qsTrId(label.modelData.key)
                    type: "bodySmall"
                    fontWeight: 600
                    muted: true
                    maxLines: 1
                    overflow: "ellipsis"
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            MyText {
                Layout.fillWidth: true
                text: qsTrId("storage_caps")
                type: "bodySmall"
                fontWeight: 600
            }
            MyProgressBar {
                Layout.topMargin: 12
                Layout.preferredWidth: Math.min(300, panel.width - 48)
                Layout.preferredHeight: 5
                radius: 4
                progress: 0.35
                activeColor: Theme.contentTheme.success
                inactiveColor: Theme.theme.dividerColor
            }
            MyText {
                objectName: "storageText"
                Layout.fillWidth: true
                Layout.topMargin: 14
                // The figures stand in bold: the sample's own markup, around its own values.
                textFormat: Text.StyledText
                text: qsTrId("storage_used_runs").arg(qsTrId("size_in_gb").arg(Utils.numberText(7.02, 2)))
                                                 .arg(Utils.percentText(46, 0))
                                                 .arg(qsTrId("size_in_gb").arg(Utils.numberText(15, 0)))
                type: "bodyMedium"
            }
        }
    }
}
