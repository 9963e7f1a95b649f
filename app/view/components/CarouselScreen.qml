import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "CarouselScreen"
    title: "Carousel"

    GalleryPlaceholder {
        screenName: "CarouselScreen"
    }
}
