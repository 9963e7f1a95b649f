pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sample invoice: the greeting and the order, the two addresses, the
// three lines in a table that keeps its column widths (scrolling sideways in
// a narrow window), the note, the totals and two buttons that do nothing.
// Every figure is written as it stands; none is computed.
PageScaffold {
    id: screen
    objectName: "InvoiceScreen"

    readonly property InvoiceController controller:
        ControllerRegistry.put("InvoiceController", "") as InvoiceController
    readonly property real windowWidth: screen.Window.width > 0 ? screen.Window.width : screen.width

    title: "Invoice"
    breadcrumb: [{ "name": "Pages" }, { "name": "Invoice" }]

    // A label beside its right-aligned value.
    component Fact: RowLayout {
        id: fact
        property string label
        property string labelType: "bodySmall"
        property int labelWeight: 700
        property bool labelExtraMuted: false
        default property alias value: valueHolder.data
        spacing: 20
        MyText {
            Layout.fillWidth: true
            text: fact.label
            type: fact.labelType
            fontWeight: fact.labelWeight
            muted: !fact.labelExtraMuted
            xMuted: fact.labelExtraMuted
            maxLines: 1
            softWrap: false
            overflow: "ellipsis"
        }
        Item {
            id: valueHolder
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }

    // An address: its heading, then four lines 4 apart.
    component Address: ColumnLayout {
        id: address
        property string heading
        property string person
        spacing: 4
        MyText {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            text: address.heading
            type: "bodySmall"
            fontWeight: 600
        }
        Repeater {
            model: [address.person, "795 Folsom Ave, Suite 600", "San Francisco, CA 94107", "P: (123) 456-7890"]
            delegate: MyText {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                type: "bodySmall"
                muted: true
            }
        }
    }

    component InvoiceButton: MyButton {
        id: action
        property string label
        property string glyph
        form: "rounded"
        elevation: 0
        borderRadiusAll: 4
        padding: MySpacing.xy(20, 16)
        onClicked: {}
        Row {
            spacing: 8
            MyIcon {
                visible: action.glyph.length > 0
                anchors.verticalCenter: parent.verticalCenter
                set: "line"
                name: action.glyph
                size: 14
                color: "white"
            }
            MyText {
                text: action.label
                type: "bodySmall"
                fontWeight: 600
                color: "white"
                softWrap: false
            }
        }
    }

    MyCard {
        id: card
        objectName: "invoiceCard"
        x: Theme.flexSpacing / 4
        width: parent.width - Theme.flexSpacing / 2
        paddingAll: 24
        shadow: MyShadow { elevation: 0.7 }

        ColumnLayout {
            id: body
            width: parent.width
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 40
                Image {
                    Layout.preferredHeight: 20
                    Layout.preferredWidth: implicitHeight > 0 ? implicitWidth * 20 / implicitHeight : 0
                    fillMode: Image.PreserveAspectFit
                    source: Assets.url(Theme.dark ? "assets/images/dummy/logo.png" : "assets/images/dummy/logo-dark.png")
                }
                Item { Layout.fillWidth: true }
                MyText {
                    text: "Invoice"
                    type: "titleMedium"
                    fontWeight: 600
                    muted: true
                    softWrap: false
                }
            }

            MyFlex {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                contentPadding: false

                MyFlexItem {
                    sizes: "lg-6 md-12"
                    // The greeting beside the order, or above it when the cell is narrow.
                    GridLayout {
                        id: greeting
                        readonly property bool wide: greeting.width >= 520
                        columns: greeting.wide ? 2 : 1
                        columnSpacing: 20
                        rowSpacing: 20
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            spacing: 20
                            MyText {
                                objectName: "invoiceGreeting"
                                Layout.fillWidth: true
                                text: "Hello, Amara Okonkwo-Reyes"
                                fontWeight: 600
                                muted: true
                            }
                            MyText {
                                Layout.fillWidth: true
                                text: "Please find below a cost-breakdown for the recent work completed. Please make payment at your earliest convenience, and do not hesitate to\ncontact me with any questions."
                                type: "bodySmall"
                                xMuted: true
                                overflow: "ellipsis"
                            }
                        }
                        ColumnLayout {
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: greeting.wide ? 220 : -1
                            Layout.fillWidth: !greeting.wide
                            Layout.bottomMargin: 30
                            spacing: 12
                            Fact {
                                Layout.fillWidth: true
                                label: "Order Date :"
                                MyText { text: "Jan, 17 2023"; type: "bodySmall"; muted: true; softWrap: false }
                            }
                            Fact {
                                Layout.fillWidth: true
                                label: "Order Status :"
                                MyContainer {
                                    objectName: "paidBadge"
                                    paddingAll: 4
                                    borderRadiusAll: 2
                                    color: Theme.contentTheme.success
                                    MyText {
                                        text: "Paid"
                                        fontSize: 8
                                        fontWeight: 600
                                        color: "white"
                                        softWrap: false
                                    }
                                }
                            }
                            Fact {
                                Layout.fillWidth: true
                                label: "Order ID :"
                                MyText { text: "#123456"; type: "bodySmall"; fontWeight: 600; muted: true; softWrap: false }
                            }
                        }
                    }
                }

                MyFlexItem {
                    sizes: "lg-6 md-12"
                    GridLayout {
                        id: addresses
                        columns: addresses.width >= 440 ? 3 : 1
                        columnSpacing: 24
                        rowSpacing: 20
                        Address {
                            objectName: "billingAddress"
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            heading: "Billing Address"
                            person: "Tomas Lindqvist"
                        }
                        Address {
                            objectName: "shippingAddress"
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            heading: "Shipping Address"
                            person: "Priya Natarajan"
                        }
                        Image {
                            objectName: "invoiceBarcode"
                            Layout.alignment: Qt.AlignTop | (addresses.columns > 1 ? Qt.AlignRight : Qt.AlignLeft)
                            Layout.preferredWidth: 120
                            Layout.preferredHeight: 52
                            fillMode: Image.PreserveAspectFit
                            source: Assets.url("assets/images/dummy/barcode.png")
                        }
                    }
                }
            }

            DataTable {
                id: lines
                objectName: "invoiceLines"
                Layout.fillWidth: true
                Layout.topMargin: 40
                Layout.preferredHeight: lines.implicitHeight
                model: screen.controller.invoiceLines
                rowHeight: 50
                headingHeight: 48
                // The "#" and "Item" cells are drawn by delegates: a reader hears
                // the line's number and its item with its description.
                columns: [
                    { "title": "#", "width": 50, "delegate": idCell, "spokenRole": "recordId" },
                    { "title": "Item", "width": Math.round(screen.windowWidth * 0.34), "delegate": itemCell,
                      "spoken": line => line.item + ", " + line.description },
                    { "title": "Quantity", "role": "quantity", "width": 200, "muted": true },
                    { "title": "Unit Cost", "role": "unit_cost", "width": 200, "muted": true },
                    { "title": "Total", "role": "total", "width": 200, "muted": true }]

                Component {
                    id: idCell
                    Item {
                        id: idBox
                        required property var rowData
                        required property int rowIndex
                        MyText {
                            objectName: "invoiceLineId:" + idBox.rowIndex
                            anchors.verticalCenter: parent.verticalCenter
                            text: String(idBox.rowData.recordId)
                            fontWeight: 600
                            softWrap: false
                        }
                    }
                }
                Component {
                    id: itemCell
                    Item {
                        id: itemBox
                        required property var rowData
                        required property int rowIndex
                        ColumnLayout {
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            MyText {
                                objectName: "invoiceLineItem:" + itemBox.rowIndex
                                Layout.fillWidth: true
                                text: itemBox.rowData.item
                                fontWeight: 600
                                maxLines: 1
                                overflow: "ellipsis"
                            }
                            MyText {
                                Layout.fillWidth: true
                                text: itemBox.rowData.description
                                type: "bodySmall"
                                xMuted: true
                                maxLines: 1
                                overflow: "ellipsis"
                            }
                        }
                    }
                }
            }

            // The note at the left, the sub-total and VAT at the right (the
            // totals under the note when the card is narrow).
            Flow {
                id: noteRow
                Layout.fillWidth: true
                Layout.topMargin: 22
                spacing: 20
                readonly property real totalsWidth: 220
                ColumnLayout {
                    width: Math.min(Math.round(screen.windowWidth * 0.4), noteRow.width)
                    spacing: 8
                    MyText {
                        Layout.fillWidth: true
                        text: "Notes:"
                        type: "bodySmall"
                        xMuted: true
                    }
                    MyText {
                        objectName: "invoiceNote"
                        Layout.fillWidth: true
                        text: screen.controller.dummyTexts[1] ?? ""
                        type: "bodySmall"
                        xMuted: true
                        maxLines: 2
                        overflow: "ellipsis"
                    }
                }
                Item {
                    // Pushes the totals to the right edge when both fit on one line.
                    width: Math.max(0, noteRow.width - noteRow.totalsWidth - Math.min(Math.round(screen.windowWidth * 0.4), noteRow.width) - 2 * noteRow.spacing)
                    height: 1
                    visible: width > 0
                }
                ColumnLayout {
                    width: noteRow.totalsWidth
                    spacing: 12
                    Fact {
                        Layout.fillWidth: true
                        label: "Sub Total:"
                        labelType: ""
                        labelExtraMuted: true
                        MyText { text: "$4120.00"; fontWeight: 600; muted: true; softWrap: false }
                    }
                    Fact {
                        Layout.fillWidth: true
                        label: "VAT(12.5):"
                        labelType: ""
                        labelExtraMuted: true
                        MyText { text: "$515.00"; fontWeight: 600; muted: true; softWrap: false }
                    }
                }
            }

            MyText {
                objectName: "invoiceTotal"
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 12
                text: "$4635.00 USD"
                type: "titleLarge"
                fontSize: 22
                fontWeight: 700
                xMuted: true
                softWrap: false
            }

            Row {
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 22
                spacing: 8
                InvoiceButton {
                    objectName: "invoicePrint"
                    label: "Print"
                    glyph: "printerLine"
                    backgroundColor: Theme.contentTheme.primary
                }
                InvoiceButton {
                    objectName: "invoiceSubmit"
                    label: "Submit"
                    backgroundColor: Theme.contentTheme.info
                }
            }
        }
    }
}
