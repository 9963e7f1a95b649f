import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "ToolTipScreen"
    title: "Tooltips"

    GalleryPlaceholder {
        screenName: "ToolTipScreen"
    }
}
