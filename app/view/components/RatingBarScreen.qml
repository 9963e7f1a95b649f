import QtQuick
import Norvia

PlaceholderPage {
    screenName: "RatingBarScreen"
}
