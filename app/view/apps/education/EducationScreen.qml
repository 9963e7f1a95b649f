import QtQuick
import Norvia

PlaceholderPage {
    screenName: "EducationScreen"
}
