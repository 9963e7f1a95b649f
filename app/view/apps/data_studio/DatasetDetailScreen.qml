import QtQuick
import Norvia

PlaceholderPage {
    screenName: "DatasetDetailScreen"
}
