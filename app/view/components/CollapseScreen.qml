import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "CollapseScreen"
    title: "Collapse"

    GalleryPlaceholder {
        screenName: "CollapseScreen"
    }
}
