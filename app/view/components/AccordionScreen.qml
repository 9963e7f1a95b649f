import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "AccordionScreen"
    title: "Accordion"
    contentPadding: false

    GalleryPlaceholder {
        screenName: "AccordionScreen"
    }
}
