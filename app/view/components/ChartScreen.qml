import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "ChartScreen"
    title: "Charts"
    section: ""

    GalleryPlaceholder {
        screenName: "ChartScreen"
    }
}
