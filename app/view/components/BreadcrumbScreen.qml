import QtQuick
import Norvia

PlaceholderPage {
    screenName: "BreadcrumbScreen"
}
