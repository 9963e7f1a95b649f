import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "PaginationScreen"
    title: "Pagination"

    GalleryPlaceholder {
        screenName: "PaginationScreen"
    }
}
