import QtQuick
import Norvia

PlaceholderPage {
    screenName: "StarterPages"
}
