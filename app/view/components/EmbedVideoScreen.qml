import QtQuick
import QtQuick.Controls
import Norvia
import Norvia.Core

// The gallery's embedded-video page: a rounded area where a video would
// show (nothing is drawn in it) and, centred over it, a round button that
// plays and pauses the sample video. Leaving the page stops the video.
GalleryPage {
    id: screen
    objectName: "EmbedVideoScreen"

    readonly property EmbedVideoController controller:
        ControllerRegistry.put("EmbedVideoController", "") as EmbedVideoController

    title: "Embed Video"

    MyFlexItem {
        sizes: "lg-6"
        MyContainer {
            objectName: "videoArea"
            borderRadiusAll: 8
            paddingAll: 0
            clipBehavior: "antiAlias"

            Item {
                id: stack
                // The place of the video surface, 16:9; it draws nothing.
                implicitWidth: 1
                implicitHeight: 1
                width: parent.width
                height: parent.width * 9 / 16

                // In the card's colour, as the area is: only the glyph shows.
                MyContainer {
                    anchors.centerIn: parent
                    shape: "circle"
                    clipBehavior: "antiAlias"
                    ToolButton {
                        id: control
                        function accessiblePressAction(): void { MyKit.click(control) }
                        // The kit's ring: the style's own focus mark is a faint halo.
                        FocusRing { id: ring; shown: ring.keyFocus(control); gap: -2; radius: width / 2 }
                        objectName: "videoControl"
                        readonly property bool playing: screen.controller.playing
                        Accessible.name: control.playing ? "Pause" : "Play"
                        contentItem: PlaybackGlyph {
                            objectName: "videoControlGlyph"
                            paused: !control.playing
                        }
                        onClicked: screen.controller.onVideoControl()
                    }
                }
            }
        }
    }
}
