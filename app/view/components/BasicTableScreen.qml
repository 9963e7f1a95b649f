import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "BasicTableScreen"
    title: "Basic Tables"
    section: "Tables"
    crumb: "Basic Table"

    GalleryPlaceholder {
        screenName: "BasicTableScreen"
    }
}
