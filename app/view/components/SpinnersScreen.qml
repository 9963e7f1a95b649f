pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's spinners page: turning spinners in the palette's colours, in
// sizes and placements. They turn while the page is shown.
GalleryPage {
    id: screen
    objectName: "SpinnersScreen"

    readonly property SpinnersController controller:
        ControllerRegistry.put("SpinnersController", "") as SpinnersController

    title: "Spinners"

    // The toolkit's spinner in a colour (the primary colour unless given).
    component Spinner: BusyIndicator {
        id: spinner
        property color tint: Theme.color("primary")
        property real box: 48
        implicitWidth: spinner.box
        implicitHeight: spinner.box
        padding: spinner.box >= 40 ? 6 : 2
        running: spinner.visible
        Material.accent: spinner.tint
    }

    GallerySection {
        objectName: "borderSpinner"
        sizes: "lg-6 md-6"
        heading: "Border Spinner"
        Spinner {}
    }

    GallerySection {
        objectName: "colors"
        sizes: "lg-6 md-6"
        heading: "Color"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: ["primary", "secondary", "success", "danger", "pink", "light", "dark"]
                delegate: Spinner {
                    required property string modelData
                    tint: Theme.color(modelData)
                }
            }
        }
    }

    GallerySection {
        objectName: "alignmentSpinner"
        sizes: "lg-6 md-6"
        heading: "Alignment"
        Item {
            Layout.fillWidth: true
            implicitHeight: centred.implicitHeight
            Spinner {
                id: centred
                objectName: "centredSpinner"
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    GallerySection {
        objectName: "placementSpinner"
        sizes: "lg-6 md-6"
        heading: "Placement"
        RowLayout {
            Layout.fillWidth: true
            MyText {
                Layout.fillWidth: true
                text: "Loading..."
                type: "titleMedium"
                fontWeight: 600
            }
            Spinner {}
        }
    }

    GallerySection {
        objectName: "sizeSpinner"
        sizes: "lg-6 md-6"
        heading: "Size"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: [100, 50, 48, 25]
                delegate: Spinner {
                    required property int modelData
                    box: modelData
                }
            }
        }
    }

    GallerySection {
        objectName: "buttonsSpinner"
        sizes: "lg-6 md-6"
        heading: "Buttons Spinner"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            MyContainer {
                paddingAll: 12
                color: Theme.color("primary")
                Spinner { box: 28; tint: "white" }
            }
            MyContainer {
                paddingAll: 12
                color: Theme.color("primary")
                Row {
                    spacing: 12
                    Spinner { box: 28; tint: "white" }
                    MyText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Loading..."
                        type: "bodyMedium"
                        fontWeight: 600
                        color: "white"
                    }
                }
            }
        }
    }
}
