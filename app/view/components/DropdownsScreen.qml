import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "DropdownsScreen"
    title: "Dropdowns"

    GalleryPlaceholder {
        screenName: "DropdownsScreen"
    }
}
