import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "LinksScreen"
    title: "Links"

    GalleryPlaceholder {
        screenName: "LinksScreen"
    }
}
