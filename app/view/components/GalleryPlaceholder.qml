import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The one cell of a gallery page not built yet: a full-width section card that
// names the page's screen and says it is not built yet. Until the page has a
// controller of its own, the placeholder registers one for it, which goes
// with the route like every page's.
GallerySection {
    id: placeholder

    property string screenName
    readonly property QtObject controller: ControllerRegistry.put("GalleryPlaceholderController", placeholder.screenName)

    objectName: "galleryPlaceholder"

    MyText {
        Layout.fillWidth: true
        Layout.topMargin: 48
        text: placeholder.screenName
        type: "titleLarge"
        fontWeight: 600
        textAlign: "center"
    }
    MyText {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 48
        text: qsTrId("page_not_built")
        textAlign: "center"
        muted: true
    }
}
