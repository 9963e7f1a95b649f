import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "WidgetsScreen"
    title: "Widgets"
    section: ""

    GalleryPlaceholder {
        screenName: "WidgetsScreen"
    }
}
