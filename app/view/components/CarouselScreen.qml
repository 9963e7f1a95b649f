pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's carousel page: six carousels of sample pictures, 400 high.
// "With Controls", "With Indicators" and "With Caption" advance by
// themselves every five seconds; four have previous and next buttons, three
// a row of dots. Each carousel follows its pager in the controller, which
// owns the timer and the slides' animations.
GalleryPage {
    id: screen
    objectName: "CarouselScreen"

    readonly property CarouselController controller:
        ControllerRegistry.put("CarouselController", "") as CarouselController
    readonly property var images: screen.controller.images

    title: "Carousel"

    // One carousel: a horizontal page view over its slides that follows its
    // pager and tells it where a drag has taken it.
    component Carousel: Item {
        id: carousel

        property CarouselPager pager
        property var slides: []
        property string fit: "cover"
        property bool stopsAtEdges: true
        property bool buttons: false
        property color buttonColor: Theme.theme.colorScheme.surfaceForeground
        property bool dots: false
        property color dotColor: "white"
        property real dotsBottom: 10
        property int activeDot: 0
        property var captions: []
        readonly property alias view: view

        signal previous()
        signal next()

        Layout.fillWidth: true
        implicitHeight: 400

        ListView {
            id: view
            objectName: carousel.objectName + "View"
            anchors.fill: parent
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: carousel.stopsAtEdges ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
            highlightRangeMode: ListView.NoHighlightRange
            clip: true
            model: carousel.slides
            // The pager leads unless the user moves the view.
            Binding on contentX {
                when: !view.moving && view.width > 0
                value: carousel.pager.position * view.width
                restoreMode: Binding.RestoreNone
            }
            onContentXChanged: if (view.moving && view.width > 0) carousel.pager.follow(view.contentX / view.width)
            onMovementEnded: if (view.width > 0) carousel.pager.follow(view.contentX / view.width)

            delegate: Item {
                id: slide
                required property var modelData
                required property int index
                width: view.width
                height: view.height
                RoundedPicture {
                    anchors.fill: parent
                    source: screen.images[slide.modelData]
                    fit: carousel.fit
                }
                // A caption over the picture: light text on the dark colour.
                Rectangle {
                    anchors.fill: parent
                    visible: carousel.captions.length > slide.index
                    radius: 8
                    color: Theme.withAlpha(Theme.color("dark"), 150)
                    MyText {
                        anchors.centerIn: parent
                        width: parent.width - 24
                        text: carousel.captions[slide.index] ?? ""
                        type: "bodySmall"
                        fontWeight: 600
                        color: Theme.color("light")
                        textAlign: "center"
                        maxLines: 2
                        overflow: "ellipsis"
                    }
                }
            }
        }

        Repeater {
            model: carousel.buttons ? ["previous", "next"] : []
            delegate: Item {
                id: arrow
                required property string modelData
                readonly property bool isNext: arrow.modelData === "next"
                objectName: carousel.objectName + (arrow.isNext ? "Next" : "Previous")
                width: 40
                height: 40
                x: arrow.isNext ? carousel.width - 12 - arrow.width : 12
                anchors.verticalCenter: parent.verticalCenter
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                function accessiblePressAction(): void { arrow.isNext ? carousel.next() : carousel.previous() }
                Accessible.name: arrow.isNext ? "Next" : "Previous"
                Keys.onReturnPressed: arrow.isNext ? carousel.next() : carousel.previous()
                Keys.onSpacePressed: arrow.isNext ? carousel.next() : carousel.previous()
                MyIcon {
                    anchors.centerIn: parent
                    name: arrow.isNext ? "chevronRight" : "chevronLeft"
                    size: 24
                    color: carousel.buttonColor
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: arrow.isNext ? carousel.next() : carousel.previous()
                }
                FocusRing { parent: arrow; shown: arrow.activeFocus; radius: 20 }
            }
        }

        // Three dots over the bottom; the active one opaque.
        Row {
            visible: carousel.dots
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: carousel.dotsBottom
            Repeater {
                model: carousel.dots ? 3 : 0
                delegate: Item {
                    id: dotCell
                    required property int index
                    width: 16
                    height: 8
                    Rectangle {
                        objectName: carousel.objectName + "Dot:" + dotCell.index
                        x: 4
                        width: 8
                        height: 8
                        radius: 4
                        color: dotCell.index === carousel.activeDot ? carousel.dotColor
                                                                     : Theme.withAlpha(carousel.dotColor, 140)
                        Behavior on color {
                            ColorAnimation { duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: [0.67, 0.03, 0.65, 0.09, 1, 1] }
                        }
                    }
                }
            }
        }
    }

    GallerySection {
        objectName: "slidesOnly"
        sizes: "lg-6"
        heading: "Slides Only"
        Carousel {
            objectName: "slidesOnlyCarousel"
            pager: screen.controller.simplePageController
            slides: [0, 1]
            stopsAtEdges: false
        }
    }

    GallerySection {
        objectName: "withControls"
        sizes: "lg-6"
        heading: "With Controls"
        Carousel {
            objectName: "controlsCarousel"
            pager: screen.controller.controlsPageController
            slides: [0, 1, 2]
            buttons: true
            onPrevious: screen.controller.onChangePreviewControls()
            onNext: screen.controller.onChangeNextControls()
        }
    }

    GallerySection {
        objectName: "withIndicators"
        sizes: "lg-6"
        heading: "With Indicators"
        Carousel {
            objectName: "indicatorCarousel"
            pager: screen.controller.indicatorPageController
            slides: [0, 1, 2]
            buttons: true
            dots: true
            dotsBottom: 12
            activeDot: screen.controller.indicatorIndex
            onPrevious: screen.controller.onChangePreviewIndicatorControls()
            onNext: screen.controller.onChangeNextIndicatorControls()
        }
    }

    GallerySection {
        objectName: "withCaption"
        sizes: "lg-6"
        heading: "With Caption"
        Carousel {
            objectName: "captionCarousel"
            pager: screen.controller.captionPageController
            slides: [0, 1, 2]
            captions: [screen.controller.dummyTexts[4], screen.controller.dummyTexts[5], screen.controller.dummyTexts[6]]
            dots: true
            activeDot: screen.controller.captionIndex
        }
    }

    GallerySection {
        objectName: "crossFade"
        sizes: "lg-6"
        heading: "Cross Fade"
        paddingAll: 20
        Carousel {
            objectName: "crossFadeCarousel"
            pager: screen.controller.crossFadePageController
            slides: [0, 1, 2]
            buttons: true
            onPrevious: screen.controller.onChangePreviewCrossFadeControls()
            onNext: screen.controller.onChangeNextCrossFadeControls()
        }
    }

    GallerySection {
        objectName: "darkVariant"
        sizes: "lg-6"
        heading: "Dark Variant"
        Carousel {
            id: darkCarousel
            objectName: "darkCarousel"
            pager: screen.controller.darkVariantPageController
            slides: [4, 5, 6]
            fit: "fill"
            buttons: true
            buttonColor: "black"
            dots: true
            dotColor: "black"
            // The view's own slide: the controller keeps none for this one.
            activeDot: darkCarousel.pager.page
            onPrevious: screen.controller.onChangePreviewDarkVariant()
            onNext: screen.controller.onChangeNextDarkVariant()
        }
    }
}
