import QtQuick
import Norvia

PlaceholderPage {
    screenName: "WizardScreen"
}
