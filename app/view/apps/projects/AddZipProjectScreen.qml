import QtQuick
import Norvia

PlaceholderPage {
    screenName: "AddZipProjectScreen"
}
