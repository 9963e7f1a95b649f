import QtQuick
import Norvia

PlaceholderPage {
    screenName: "PricingScreen"
}
