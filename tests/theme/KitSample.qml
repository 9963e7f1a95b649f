import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A page of every kit item, for the kit's view test and its screenshots.
Rectangle {
    id: page
    width: 1280
    height: 980
    color: Theme.contentTheme.background

    property int clicks: 0

    Column {
        x: 24
        y: 16
        width: page.width - 48
        spacing: 12

        Row {
            spacing: 24
            Column {
                spacing: 2
                Repeater {
                    model: ["displaySmall", "headlineLarge", "headlineMedium", "headlineSmall", "titleLarge",
                            "titleMedium", "titleSmall"]
                    MyText {
                        required property string modelData
                        objectName: "text_" + modelData
                        type: modelData
                        text: modelData + " Ágẞ ç œ"
                    }
                }
            }
            Column {
                spacing: 4
                Repeater {
                    model: ["labelLarge", "labelMedium", "labelSmall", "bodyLarge", "bodyMedium", "bodySmall"]
                    MyText {
                        required property string modelData
                        objectName: "text_" + modelData
                        type: modelData
                        text: modelData + " — the quick brown fox"
                    }
                }
                MyText { objectName: "textGeneral"; text: "General text (bodyMedium, weight 500, spacing 0.15)" }
                MyText { objectName: "textMuted"; text: "muted"; muted: true }
                MyText { objectName: "textXMuted"; text: "xMuted and muted"; muted: true; xMuted: true }
                MyText { objectName: "textBold"; type: "labelLarge"; fontWeight: 700; text: "labelLarge at 700" }
                MyText { type: "bodyMedium"; color: Theme.contentTheme.primary; decoration: "underline"; text: "primary, underlined" }
                MyText {
                    objectName: "textStyled"
                    type: "displayLarge"
                    style: MyTextStyle.bodySmall({ color: Theme.contentTheme.danger, fontWeight: 600 })
                    text: "style wins over the type"
                }
            }
            Column {
                spacing: 6
                Repeater {
                    model: [300, 400, 500, 600, 700, 800]
                    MyText {
                        required property int modelData
                        type: "titleMedium"
                        fontWeight: modelData
                        text: "Poppins logical " + modelData
                    }
                }
            }
        }

        Row {
            spacing: 12
            MyIcon { objectName: "iconSun"; code: AppIcons.outline.sun }
            MyIcon { code: AppIcons.outline.moon }
            MyIcon { code: AppIcons.outline.user }
            MyIcon { code: AppIcons.outline.logOut }
            MyIcon { code: AppIcons.outline.trash2; color: Theme.contentTheme.danger }
            MyIcon { code: AppIcons.line.loginBoxLine; set: "line" }
            MyIcon { code: AppIcons.line.multiImageFill; set: "line"; color: Theme.contentTheme.success }
            MyIcon { code: AppIcons.line.aiGenerate2; set: "line"; size: 28 }
            MyStarRating { objectName: "stars"; rating: 3.5 }
            MyStarRating { rating: 5 }
            MyProgressBar { objectName: "progress"; width: 160; height: 8; progress: 0.6; anchors.verticalCenter: parent.verticalCenter }
        }

        MyFlex {
            id: grid
            objectName: "grid"
            width: parent.width
            Repeater {
                model: ["primary", "success", "warning", "danger"]
                MyFlexItem {
                    required property string modelData
                    required property int index
                    objectName: "cell" + index
                    sizes: "lg-3 md-6"
                    MyCard {
                        paddingAll: 24
                        shadow: MyShadow { elevation: 0.7 }
                        Column {
                            spacing: 6
                            MyText { type: "titleMedium"; fontWeight: 600; text: "Card " + modelData }
                            MyText { type: "bodySmall"; muted: true; text: "lg-3 md-6, padding 24, elevation 0.7" }
                            MyProgressBar { width: 180; height: 6; progress: 0.25 * (index + 1); activeColor: Theme.color(modelData) }
                        }
                    }
                }
            }
        }

        Row {
            spacing: 12
            MyButton {
                objectName: "buttonElevated"
                onClicked: page.clicks++
                MyText { text: "Elevated"; color: Theme.contentTheme.primaryForeground }
            }
            MyButton {
                objectName: "buttonDisabled"
                enabled: false
                onClicked: page.clicks += 100
                MyText { text: "Disabled"; color: Theme.contentTheme.primaryForeground }
            }
            MyButton {
                form: "rounded"
                backgroundColor: Theme.contentTheme.success
                padding: MySpacing.xy(20, 12)
                onClicked: page.clicks++
                MyText { type: "labelLarge"; text: "Rounded"; color: Theme.contentTheme.successForeground }
            }
            MyButton {
                form: "outlined"
                borderColor: Theme.contentTheme.primary
                onClicked: page.clicks++
                MyText { type: "labelLarge"; text: "Outlined"; color: Theme.contentTheme.primary }
            }
            MyButton {
                form: "text"
                onClicked: page.clicks++
                MyText { type: "labelLarge"; text: "Text button"; color: Theme.contentTheme.primary }
            }
            // Glyph-only: their words in a tooltip (the second's come later).
            MyButton {
                objectName: "buttonGlyph"
                form: "text"
                toolTip: "Edit"
                MyIcon { set: "line"; name: "loginBoxLine"; size: 16 }
            }
            MyButton {
                objectName: "buttonLateTip"
                form: "text"
                MyIcon { set: "line"; name: "loginBoxLine"; size: 16 }
            }
            MyContainer {
                objectName: "containerBordered"
                bordered: true
                paddingAll: 12
                MyText { text: "bordered container" }
            }
            MyContainer {
                shape: "circle"
                width: 48
                height: 48
                color: Theme.contentTheme.primary
                paddingAll: 0
                alignment: Qt.AlignCenter
                MyText { text: "AB"; color: "white"; fontWeight: 600 }
            }
            MyContainer {
                borderRadius: { "topLeft": 16, "bottomRight": 16 }
                color: Theme.contentTheme.info
                paddingAll: 12
                MyText { text: "corners"; color: Theme.contentTheme.infoForeground }
            }
        }

        MyCard {
            objectName: "tappableCard"
            property int taps: 0
            paddingAll: 12
            onTap: taps++
            Row {
                spacing: 12
                MyText { text: "A card that answers taps"; anchors.verticalCenter: parent.verticalCenter }
                MyButton {
                    objectName: "buttonInCard"
                    form: "text"
                    onClicked: page.clicks++
                    MyText { type: "labelLarge"; text: "Button in a card"; color: Theme.contentTheme.primary }
                }
            }
        }

        ColumnLayout {
            width: parent.width
            // A card whose content fills its width, sized by the layout.
            MyCard {
                objectName: "filledCard"
                Layout.fillWidth: true
                paddingAll: 12
                shadow: MyShadow { elevation: 0.5 }
                Item {
                    width: parent.width
                    height: 24
                    MyText { anchors.centerIn: parent; text: "content bound to the card's width" }
                }
            }
        }

        MyButton {
            objectName: "buttonBlock"
            form: "block"
            backgroundColor: Theme.contentTheme.primary
            onClicked: page.clicks++
            MyText { type: "labelLarge"; text: "Block button"; color: Theme.contentTheme.primaryForeground }
        }

        TabBar {
            id: tabs
            width: 420
            height: 48
            currentIndex: 1
            TabButton { text: "Overview" }
            TabButton { text: "Details" }
            TabButton { text: "History" }
        }
        MyTabIndicator { objectName: "tabIndicator"; tabBar: tabs }

        MyResponsive {
            objectName: "responsive"
            MyText { type: "bodySmall"; muted: true; text: "screen class: " + parent.screenMediaType }
        }
    }
}
