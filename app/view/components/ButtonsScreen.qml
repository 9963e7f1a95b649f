import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "ButtonsScreen"
    title: "Buttons"
    crumbActive: true

    GalleryPlaceholder {
        screenName: "ButtonsScreen"
    }
}
