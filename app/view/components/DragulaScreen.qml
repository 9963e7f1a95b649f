import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "DragulaScreen"
    title: "Dragula"
    section: "Extended UI"
    panels: true

    GalleryPlaceholder {
        screenName: "DragulaScreen"
    }
}
