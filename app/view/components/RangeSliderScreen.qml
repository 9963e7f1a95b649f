import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "RangeSliderScreen"
    title: "Range Slider"
    section: "Extended UI"

    GalleryPlaceholder {
        screenName: "RangeSliderScreen"
    }
}
