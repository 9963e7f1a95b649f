import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "ListGroupScreen"
    title: "List Group"

    GalleryPlaceholder {
        screenName: "ListGroupScreen"
    }
}
