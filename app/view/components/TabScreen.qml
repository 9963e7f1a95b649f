import QtQuick
import Norvia

PlaceholderPage {
    screenName: "TabScreen"
}
