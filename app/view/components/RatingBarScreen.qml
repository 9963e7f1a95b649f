import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "RatingBarScreen"
    title: "Ratings"
    section: "Extended UI"

    GalleryPlaceholder {
        screenName: "RatingBarScreen"
    }
}
