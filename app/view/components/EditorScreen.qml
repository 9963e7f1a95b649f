import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "EditorScreen"
    title: "Editors"
    section: "Forms"
    panels: true

    GalleryPlaceholder {
        screenName: "EditorScreen"
    }
}
