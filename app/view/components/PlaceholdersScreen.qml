import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "PlaceholdersScreen"
    title: "Placeholders"

    GalleryPlaceholder {
        screenName: "PlaceholdersScreen"
    }
}
