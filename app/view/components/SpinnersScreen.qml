import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "SpinnersScreen"
    title: "Spinners"

    GalleryPlaceholder {
        screenName: "SpinnersScreen"
    }
}
