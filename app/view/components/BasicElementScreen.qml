import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "BasicElementScreen"
    title: "Form Elements"
    section: "Forms"

    GalleryPlaceholder {
        screenName: "BasicElementScreen"
    }
}
