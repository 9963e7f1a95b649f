import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "CardScreen"
    title: "Cards"
    crumbActive: true

    GalleryPlaceholder {
        screenName: "CardScreen"
    }
}
