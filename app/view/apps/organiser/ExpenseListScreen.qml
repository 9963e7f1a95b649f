import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ExpenseListScreen"
}
