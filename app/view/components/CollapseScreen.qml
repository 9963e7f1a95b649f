import QtQuick
import Norvia

PlaceholderPage {
    screenName: "CollapseScreen"
}
