import QtQuick
import Norvia

PlaceholderPage {
    screenName: "CarouselScreen"
}
