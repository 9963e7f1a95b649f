import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "BreadcrumbScreen"
    title: "Breadcrumb"

    GalleryPlaceholder {
        screenName: "BreadcrumbScreen"
    }
}
