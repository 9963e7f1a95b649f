import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "MapScreen"
    title: "Vector Maps"
    section: "Maps"

    GalleryPlaceholder {
        screenName: "MapScreen"
    }
}
