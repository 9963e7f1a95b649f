import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "BadgesScreen"
    title: "Badges"

    GalleryPlaceholder {
        screenName: "BadgesScreen"
    }
}
