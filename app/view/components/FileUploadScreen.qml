import QtQuick
import Norvia

PlaceholderPage {
    screenName: "FileUploadScreen"
}
