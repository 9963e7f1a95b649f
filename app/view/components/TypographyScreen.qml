import QtQuick
import Norvia

PlaceholderPage {
    screenName: "TypographyScreen"
}
