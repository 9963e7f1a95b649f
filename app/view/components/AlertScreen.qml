import QtQuick
import Norvia

PlaceholderPage {
    screenName: "AlertScreen"
}
