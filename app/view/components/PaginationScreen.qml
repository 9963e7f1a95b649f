import QtQuick
import Norvia

PlaceholderPage {
    screenName: "PaginationScreen"
}
