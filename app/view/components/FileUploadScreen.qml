import QtQuick
import Norvia

// Not built yet: the gallery frame with a placeholder card.
GalleryPage {
    objectName: "FileUploadScreen"
    title: "File Uploads"
    section: "Forms"
    panels: true

    GalleryPlaceholder {
        screenName: "FileUploadScreen"
    }
}
