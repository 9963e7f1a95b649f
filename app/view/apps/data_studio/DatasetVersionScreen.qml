import QtQuick
import Norvia

PlaceholderPage {
    screenName: "DatasetVersionScreen"
}
