import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ImageGalleryScreen"
}
