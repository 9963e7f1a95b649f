import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "ScrollBarScreen"
    title: "Scrollbar"
    section: "Extended UI"

    GalleryPlaceholder {
        screenName: "ScrollBarScreen"
    }
}
