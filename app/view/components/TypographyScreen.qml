import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "TypographyScreen"
    title: "Typography"

    GalleryPlaceholder {
        screenName: "TypographyScreen"
    }
}
