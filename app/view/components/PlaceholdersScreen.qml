import QtQuick
import Norvia

PlaceholderPage {
    screenName: "PlaceholdersScreen"
}
