pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Star ratings: read-only rows with default and custom glyphs, sizes and a
// right-to-left row; a row of stars coupled to a drop-down of levels; and an
// editable row whose value, number of stars, step size and flags are read and
// set through the buttons under it.
GalleryPage {
    id: screen
    objectName: "RatingBarScreen"
    readonly property RatingBarController controller: ControllerRegistry.put("RatingBarController", "") as RatingBarController
    readonly property color amber: "#FFC107"
    title: "Ratings"
    section: "Extended UI"

    GallerySection {
        sizes: "lg-6 md-6"
        heading: "Default Rating"
        headingType: "bodyMedium"
        headingMuted: true
        MyStarRating {
            objectName: "defaultRating"
            rating: 3
            size: 24
        }
    }

    GallerySection {
        sizes: "lg-6 md-6"
        heading: "Remix Icons"
        headingType: "bodyMedium"
        headingMuted: true
        MyStarRating {
            rating: 3.5
            size: 24
            activeIcon: AppIcons.glyph("starFill", "line")
            halfIcon: AppIcons.glyph("starHalfLine", "line")
            inactiveIcon: AppIcons.glyph("starLine", "line")
        }
        Item { implicitHeight: 20 }
        MyStarRating {
            objectName: "heartRating"
            rating: 3.5
            size: 24
            activeIcon: AppIcons.glyph("heartFill", "line")
            halfIcon: AppIcons.glyph("heartFill", "line")
            inactiveIcon: AppIcons.glyph("heartLine", "line")
        }
    }

    GallerySection {
        sizes: "lg-6 md-6"
        heading: "Icon font - change icon"
        headingType: "bodyMedium"
        headingMuted: true
        MyStarRating {
            rating: 3.5
            size: 24
            activeIcon: AppIcons.glyph("atLine", "line")
            halfIcon: AppIcons.glyph("atLine", "line")
            inactiveIcon: AppIcons.glyph("atLine", "line")
        }
    }

    GallerySection {
        sizes: "lg-6 md-6"
        heading: "Icon font - Sizing"
        headingType: "bodyMedium"
        headingMuted: true
        MyStarRating {
            rating: 2.5
            size: 36
        }
    }

    GallerySection {
        sizes: "lg-6 md-6"
        heading: "Progressive enhancement (using select)"
        headingType: "bodyMedium"
        headingMuted: true
        GalleryDropdownField {
            objectName: "levelSelect"
            Layout.fillWidth: true
            label: "Level"
            choices: screen.controller.levelItems
            value: screen.controller.selectedLevel
            // The palette's neutral surface: white, or 0xFF444D57 on the dark theme.
            menuColor: Theme.contentTheme.surface
            onActivated: value => screen.controller.onProgressiveEnhancement(value)
        }
        Item { implicitHeight: 12 }
        MyStarRating {
            objectName: "levelStars"
            accessibleName: "Level"
            rating: screen.controller.starLevel + 1
            size: 24
            starColor: screen.amber
            interactive: true
            onStarTapped: index => screen.controller.onLevelStar(index)
        }
    }

    GallerySection {
        sizes: "lg-6 md-6"
        heading: "RTL Support"
        headingType: "bodyMedium"
        headingMuted: true
        MyStarRating {
            objectName: "rtlRating"
            // As wide as the card: laid out from its right edge.
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            rating: 3
            size: 24
        }
    }

    GallerySection {
        sizes: "lg-6 md-6"
        heading: "Setting and Getting values"
        headingType: "bodyMedium"
        headingMuted: true
        MyText {
            Layout.fillWidth: true
            text: "All properties can also be set on the fly. Here are a few examples:"
            type: "bodySmall"
            fontWeight: 600
            xMuted: true
        }
        Item { implicitHeight: 20 }
        MyStarRating {
            objectName: "editableStars"
            Layout.fillWidth: true
            rating: screen.controller.rating
            count: screen.controller.maximum
            size: 24
            starColor: screen.amber
            interactive: true
            enabled: !screen.controller.readOnly
            onStarTapped: index => screen.controller.onRatingStar(index)
        }
        Item { implicitHeight: 20 }
        Flow {
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                model: [["Get value", "getValue"], ["Set value", "setValue"], ["Get max value", "getMaxValue"],
                        ["Set max value", "setMaxValue"], ["Get step size", "getStepSize"],
                        ["Set step size", "setStepSize"], ["Get readonly value", "getReadOnly"],
                        ["Toggle readonly", "toggleReadOnly"], ["Get ispreset value", "getPreset"],
                        ["Toggle ispreset", "togglePreset"], ["Reset", "reset"]]
                delegate: MyButton {
                    id: action
                    required property var modelData
                    objectName: "rating:" + action.modelData[0]
                    elevation: 0
                    borderRadiusAll: 4
                    backgroundColor: Theme.primaryColor
                    onClicked: screen.run(action.modelData[1])
                    MyText {
                        text: action.modelData[0]
                        type: "bodySmall"
                        fontWeight: 600
                        color: "white"
                        softWrap: false
                    }
                }
            }
        }
    }

    function run(name: string): void {
        const c = screen.controller
        switch (name) {
        case "getValue": c.onGetValue(); break
        case "setValue": c.onSetValue(); break
        case "getMaxValue": c.onGetMaxValue(); break
        case "setMaxValue": c.onSetMaxValue(); break
        case "getStepSize": c.onGetStepSize(); break
        case "setStepSize": c.onSetStepSize(); break
        case "getReadOnly": c.onGetReadOnlyValue(); break
        case "toggleReadOnly": c.toggleReadOnly(); break
        case "getPreset": c.getIsPreSetValue(); break
        case "togglePreset": c.onToggleIsPreset(); break
        case "reset": c.resetValue(); break
        }
    }
}
