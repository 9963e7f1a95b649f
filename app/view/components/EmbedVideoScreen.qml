import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "EmbedVideoScreen"
    title: "Embed Video"

    GalleryPlaceholder {
        screenName: "EmbedVideoScreen"
    }
}
