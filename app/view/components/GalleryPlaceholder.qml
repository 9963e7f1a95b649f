import QtQuick
import QtQuick.Layouts
import Norvia

// The one cell of a gallery page not built yet: a full-width section card that
// names the page's screen and says it is not built yet.
GallerySection {
    id: placeholder

    property string screenName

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
