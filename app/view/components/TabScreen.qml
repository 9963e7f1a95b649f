import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "TabScreen"
    title: "Tabs"

    GalleryPlaceholder {
        screenName: "TabScreen"
    }
}
