import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "ProgressScreen"
    title: "Progress"

    GalleryPlaceholder {
        screenName: "ProgressScreen"
    }
}
