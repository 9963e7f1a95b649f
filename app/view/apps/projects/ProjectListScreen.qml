import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ProjectListScreen"
}
