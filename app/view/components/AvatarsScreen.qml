import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "AvatarsScreen"
    title: "Avatars"

    GalleryPlaceholder {
        screenName: "AvatarsScreen"
    }
}
