import QtQuick
import Norvia

PlaceholderPage {
    screenName: "UpdateSuggestionScreen"
}
