import QtQuick
import Norvia

PlaceholderPage {
    screenName: "InvoiceScreen"
}
