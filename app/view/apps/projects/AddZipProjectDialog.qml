import QtQuick
import Norvia

// The zip upload in a modal dialog (over the image gallery): a new
// AddZipProjectScreen each time it opens, on the registered
// AddZippedImagesController. Its close button and a successful upload close
// it through its own handle, and only while it is open.
RoutePopup {
    id: dialog
    objectName: "zipDialog"
    accessibleName: qsTrId("add_images_from_zip_file")

    radius: 8
    minWidth: 250
    maxWidth: 450
    destroyOnClose: true

    AddZipProjectScreen {
        width: dialog.availableWidth
        standalone: false
        onCloseRequested: dialog.finish()
    }
}
