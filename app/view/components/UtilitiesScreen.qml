import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "UtilitiesScreen"
    title: "Utilities"

    GalleryPlaceholder {
        screenName: "UtilitiesScreen"
    }
}
