import QtQuick
import Norvia

PlaceholderPage {
    screenName: "AccordionScreen"
}
