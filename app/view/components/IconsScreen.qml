import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "IconsScreen"
    title: "Icons"
    section: ""
    panels: true

    GalleryPlaceholder {
        screenName: "IconsScreen"
    }
}
