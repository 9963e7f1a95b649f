import QtQuick
import Norvia

PlaceholderPage {
    screenName: "NorViaLinksScreen"
}
