pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's avatars page: avatars in the five sizes as square and round
// pictures, as coloured initials, in other picture shapes and in two
// overlapping groups. Nothing on it reacts to input. The initials and the
// class labels are drawn in their palette colours as they are.
GalleryPage {
    id: screen
    objectName: "AvatarsScreen"

    readonly property AvatarsController controller:
        ControllerRegistry.put("AvatarsController", "avatars_controller") as AvatarsController
    readonly property color card: Theme.theme.cardColor
    readonly property color primary: "#275AC5"
    readonly property color secondary: "#6C757D"

    function avatar(n: int): string { return "assets/images/users/avatar-" + n + ".jpg" }
    function small(n: int): string { return "assets/images/small/small-" + n + ".jpg" }
    // A sample colour at alpha 40 over the card.
    function tint(sample: color): color { return Qt.tint(screen.card, Qt.alpha(sample, 40 / 255)) }

    title: "Avatars"

    // The style class a sample shows, under it.
    component ClassLabel: MyText {
        type: "bodySmall"
        muted: true
        color: screen.primary
        softWrap: false
    }
    // A row of "Using" and the class label.
    component UsingLabel: Row {
        id: using
        property string label
        property bool mutedUsing: true
        spacing: 4
        MyText {
            text: "Using"
            type: "bodySmall"
            muted: using.mutedUsing
            softWrap: false
        }
        ClassLabel { text: using.label }
    }

    GallerySection {
        objectName: "sizingImage"
        sizes: "lg-6"
        heading: "Sizing-Image"
        Flow {
            Layout.fillWidth: true
            spacing: 40
            Repeater {
                model: [[32, 2, ".avatar.xs"], [48, 3, ".avatar.sm"], [68, 4, ".avatar.md"],
                        [88, 5, ".avatar.lg"], [110, 6, ".avatar.xl"]]
                delegate: Column {
                    id: squareSample
                    required property var modelData
                    spacing: 4
                    ClippedPicture {
                        width: squareSample.modelData[0]
                        height: squareSample.modelData[0]
                        source: screen.avatar(squareSample.modelData[1])
                    }
                    ClassLabel { text: squareSample.modelData[2] }
                }
            }
        }
    }

    GallerySection {
        objectName: "roundedCircle"
        sizes: "lg-6"
        heading: "Rounded Circle"
        Flow {
            Layout.fillWidth: true
            spacing: 40
            Repeater {
                model: [[68, 7, ".avatar-md .rounded-circle"], [88, 8, ".avatar-lg .rounded-circle"],
                        [110, 9, ".avatar-xl .rounded-circle"]]
                delegate: Column {
                    id: roundSample
                    required property var modelData
                    spacing: 4
                    ClippedPicture {
                        width: roundSample.modelData[0]
                        height: roundSample.modelData[0]
                        circle: true
                        source: screen.avatar(roundSample.modelData[1])
                    }
                    ClassLabel { text: roundSample.modelData[2] }
                }
            }
        }
    }

    GallerySection {
        objectName: "sizingBackgroundColor"
        sizes: "lg-6"
        heading: "Sizing - Background Color"
        Flow {
            Layout.fillWidth: true
            spacing: 40
            Repeater {
                model: [[32, "#275AC5", "XS", ".avatar-xs"], [48, "#17A497", "SM", ".avatar-sm"],
                        [68, "#275AC5", "MD", ".avatar-md"], [88, "#33B2DF", "LG", ".avatar-lg"],
                        [110, "#FEC20D", "XL", ".avatar-xl"]]
                delegate: Column {
                    id: initials
                    required property var modelData
                    readonly property color fill: screen.tint(initials.modelData[1])
                    spacing: 4
                    Rectangle {
                        width: initials.modelData[0]
                        height: initials.modelData[0]
                        radius: 4
                        color: initials.fill
                        MyText {
                            anchors.centerIn: parent
                            text: initials.modelData[2]
                            type: "bodySmall"
                            fontWeight: 600
                            color: initials.modelData[1]
                            softWrap: false
                        }
                    }
                    UsingLabel { label: initials.modelData[3] }
                }
            }
        }
    }

    GallerySection {
        objectName: "roundedCircleBackground"
        sizes: "lg-6"
        heading: "Rounded Circle Background"
        Flow {
            Layout.fillWidth: true
            spacing: 40
            Repeater {
                model: [[68, "MD", ".avatar-md .rounded-circle"], [88, "LG", ".avatar-lg .rounded-circle"],
                        [110, "XL", ".avatar-xl .rounded-circle"]]
                delegate: Column {
                    id: roundInitials
                    required property var modelData
                    readonly property color fill: screen.tint(screen.secondary)
                    Rectangle {
                        width: roundInitials.modelData[0]
                        height: roundInitials.modelData[0]
                        radius: width / 2
                        color: roundInitials.fill
                        MyText {
                            anchors.centerIn: parent
                            text: roundInitials.modelData[1]
                            type: "bodyMedium"
                            fontWeight: 600
                            color: screen.secondary
                            softWrap: false
                        }
                    }
                    UsingLabel {
                        label: roundInitials.modelData[2]
                        mutedUsing: false
                    }
                }
            }
        }
    }

    GallerySection {
        objectName: "imageShapes"
        heading: "Images Shapes"
        MyText {
            Layout.fillWidth: true
            text: "Avatars with different sizes and shapes."
            type: "bodyMedium"
            fontWeight: 600
            muted: true
        }
        Flow {
            Layout.topMargin: 20
            Layout.fillWidth: true
            spacing: 40
            Column {
                spacing: 4
                ClippedPicture { width: 250; height: 150; source: screen.small(2) }
                ClassLabel { text: ".rounded" }
            }
            Column {
                spacing: 4
                ClippedPicture { width: 150; height: 150; source: screen.avatar(6) }
                ClassLabel { text: ".rounded" }
            }
            Column {
                spacing: 4
                ClippedPicture { width: 150; height: 150; circle: true; source: screen.avatar(7) }
                ClassLabel { text: ".rounded-circle" }
            }
            Column {
                spacing: 4
                MyContainer {
                    paddingAll: 4
                    borderRadiusAll: 4
                    bordered: true
                    ClippedPicture { objectName: "roundedThumbnail"; implicitWidth: 250; implicitHeight: 150; source: screen.small(4) }
                }
                ClassLabel { text: ".img-thumbnail" }
            }
            Column {
                spacing: 4
                MyContainer {
                    shape: "circle"
                    paddingAll: 4
                    bordered: true
                    // Stretched to the circle, unlike every other picture here.
                    ClippedPicture {
                        objectName: "circleThumbnail"
                        implicitWidth: 150
                        implicitHeight: 150
                        circle: true
                        fit: "fill"
                        source: screen.avatar(8)
                    }
                }
                ClassLabel { text: ".rounded-circle .img-thumbnail" }
            }
        }
    }

    GallerySection {
        objectName: "avatarGroup"
        heading: "Avatar Group"
        MyFlex {
            Layout.fillWidth: true
            contentPadding: true
            MyFlexItem {
                sizes: "lg-6 md-6 sm-6"
                Item {
                    objectName: "imageGroup"
                    implicitWidth: 200
                    implicitHeight: 32
                    Repeater {
                        model: screen.controller.avatarImages
                        delegate: ClippedPicture {
                            required property string modelData
                            required property int index
                            objectName: "groupMember"
                            x: 24 * index
                            y: 0
                            width: 32
                            height: 32
                            circle: true
                            source: modelData
                        }
                    }
                }
            }
            MyFlexItem {
                sizes: "lg-6 md-6 sm-6"
                Item {
                    objectName: "dataGroup"
                    implicitWidth: 200
                    implicitHeight: 32
                    Repeater {
                        model: screen.controller.avatarGroup
                        delegate: Item {
                            id: member
                            required property var modelData
                            required property int index
                            readonly property bool hasImage: member.modelData.image !== undefined
                            objectName: "groupMember"
                            x: 24 * index
                            y: 0
                            width: 32
                            height: 32
                            ClippedPicture {
                                anchors.fill: parent
                                visible: member.hasImage
                                circle: true
                                source: member.hasImage ? member.modelData.image : ""
                            }
                            Rectangle {
                                objectName: "memberInitials"
                                anchors.fill: parent
                                visible: !member.hasImage
                                radius: width / 2
                                color: screen.primary
                                MyText {
                                    anchors.centerIn: parent
                                    text: member.hasImage ? "" : member.modelData.text
                                    type: "bodySmall"
                                    fontWeight: 600
                                    color: "#FFFFFF"
                                    softWrap: false
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
