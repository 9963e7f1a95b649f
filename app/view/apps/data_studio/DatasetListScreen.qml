import QtQuick
import Norvia

PlaceholderPage {
    screenName: "DatasetListScreen"
}
