import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "ValidationScreen"
    title: "Form Validation"
    section: "Forms"

    GalleryPlaceholder {
        screenName: "ValidationScreen"
    }
}
