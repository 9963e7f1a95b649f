import QtQuick
import Norvia

PlaceholderPage {
    screenName: "LinksScreen"
}
