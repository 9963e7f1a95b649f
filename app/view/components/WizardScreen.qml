import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "WizardScreen"
    title: "Form Wizard"
    section: "Forms"

    GalleryPlaceholder {
        screenName: "WizardScreen"
    }
}
