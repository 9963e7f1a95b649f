pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Twelve still tables, each a variant of one table: plain, inverse, striped,
// with a coloured heading and delivery bars, hoverable, small, bordered,
// bordered in the primary colour, always responsive, borderless, inverse
// borderless and with an active row. Its buttons do nothing.
GalleryPage {
    id: screen
    objectName: "BasicTableScreen"
    readonly property BasicTableController controller: ControllerRegistry.put("BasicTableController", "") as BasicTableController
    title: "Basic Tables"
    section: "Tables"
    crumb: "Basic Table"

    readonly property color stripe: "#246C757D"
    readonly property color white: "#FFFFFF"

    // Persons (by their index) with a country each.
    function people(indexes: var, countries: var): var {
        const out = []
        const persons = screen.controller.persons
        for (let i = 0; i < indexes.length; ++i) {
            const person = Object.assign({}, persons[indexes[i]])
            person.country = countries[i] ?? ""
            out.push(person)
        }
        return out
    }
    function withAvatars(rows: var, first: int): var {
        return rows.map((row, i) => Object.assign({ "avatar": "assets/images/users/avatar-" + (first + i) + ".jpg" }, row))
    }
    function personColumns(widths: var, extra: var): var {
        const titles = ["Name", "Phone Number", "Date of Birth", "Country"]
        const roles = ["name", "phone", "birthDate", "country"]
        return titles.map((title, i) => Object.assign({ "title": title, "role": roles[i], "width": widths[i] }, extra))
    }

    component TableSection: GallerySection {
        sizes: "lg-6"
        paddingAll: 20
        headingType: "bodyMedium"
        headingGap: 20
    }

    component UserCell: Row {
        id: user
        required property var rowData
        required property int row
        property real gap: 12
        spacing: user.gap
        CircleImage {
            anchors.verticalCenter: parent.verticalCenter
            size: 32
            source: user.rowData.avatar
        }
        MyText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, user.width - 32 - user.gap)
            text: user.rowData.name
            type: "bodySmall"
            softWrap: false
            overflow: "ellipsis"
        }
    }

    component DeleteCell: Item {
        id: deleteBox
        required property var rowData
        required property int row
        property bool centred: false
        implicitHeight: 32
        SquareButton {
            objectName: "deleteRow:" + deleteBox.row
            x: deleteBox.centred ? (deleteBox.width - width) / 2 : 0
            anchors.verticalCenter: parent.verticalCenter
            glyph: "trash2"
            accent: Theme.contentTheme.danger
            toolTip: "Delete"
            Accessible.name: "Delete row " + (deleteBox.row + 1)
        }
    }

    component QuantityBadge: Item {
        id: badge
        required property var rowData
        required property int row
        property real insetX: 8
        property real insetY: 4
        implicitHeight: pill.height
        Rectangle {
            id: pill
            width: count.implicitWidth + 2 * badge.insetX
            height: count.implicitHeight + 2 * badge.insetY
            radius: 4
            color: Theme.contentTheme.primary
            MyText {
                id: count
                x: badge.insetX
                y: badge.insetY
                text: screen.controller.pieces(badge.rowData.quantity)
                type: "bodySmall"
                color: screen.white
                softWrap: false
            }
        }
    }

    TableSection {
        heading: "Basic Example"
        CellTable {
            objectName: "basicExample"
            Layout.fillWidth: true
            columns: screen.personColumns([150, 150, 100, 120], {})
            rows: screen.people([0, 1, 2, 3], ["India", "USA", "Canada", "Brazil"])
        }
    }

    TableSection {
        heading: "Inverse Table"
        CellTable {
            objectName: "inverseTable"
            Layout.fillWidth: true
            color: Theme.contentTheme.dark
            headingRowColor: Theme.contentTheme.dark
            headingTextColor: screen.white
            cellTextColor: screen.white
            lineColor: Theme.withAlpha(screen.white, 40)
            columns: screen.personColumns([140, 130, 130, 140], {})
            rows: screen.people([0, 1, 2, 4], ["Malaysia", "Belgium", "Australia", "Algeria"])
        }
    }

    TableSection {
        heading: "Striped Rows"
        CellTable {
            objectName: "stripedRows"
            Layout.fillWidth: true
            rowColors: [screen.stripe, "transparent", screen.stripe, "transparent"]
            columns: [
                { "title": "User", "width": 160, "cell": userCell },
                { "title": "Account No.", "width": 150, "role": "accountNumber" },
                { "title": "Balance", "width": 110, "role": "birthDate" },
                { "title": "Action", "width": 100, "cell": iconsCell }
            ]
            rows: screen.controller.stripedRows
            Component {
                id: userCell
                UserCell {}
            }
            Component {
                id: iconsCell
                Row {
                    required property var rowData
                    required property int row
                    spacing: 12
                    MyIcon { name: "settings"; size: 16; color: Theme.dark ? Theme.contentTheme.muted : Theme.contentTheme.secondary }
                    MyIcon { name: "trash2"; size: 16; color: Theme.contentTheme.danger }
                }
            }
        }
    }

    TableSection {
        heading: "Table head options"
        CellTable {
            objectName: "tableHeadOptions"
            Layout.fillWidth: true
            headingRowColor: Theme.contentTheme.secondary
            headingTextColor: screen.white
            columnSpacing: 16
            columns: [
                { "title": "Product", "width": 250, "role": "product" },
                { "title": "Courier", "width": 100, "role": "courier" },
                { "title": "Process", "width": 200, "cell": progressCell },
                { "title": "Status", "width": 50, "role": "status" }
            ]
            rows: screen.controller.tableHeadRows
            Component {
                id: progressCell
                Item {
                    id: bar
                    required property var rowData
                    required property int row
                    implicitHeight: 6
                    Rectangle {
                        objectName: "progressTrack:" + bar.row
                        width: 100
                        height: 6
                        radius: 3
                        color: "#2449526B"
                        Rectangle {
                            objectName: "progressBar:" + bar.row
                            width: parent.width * bar.rowData.progress / 100
                            height: parent.height
                            radius: 3
                            color: screen.controller.getProgressColor(bar.rowData.progress)
                        }
                    }
                }
            }
        }
    }

    TableSection {
        heading: "Hoverable rows"
        CellTable {
            objectName: "hoverableRows"
            Layout.fillWidth: true
            hoverable: true
            columnSpacing: 20
            columns: [
                { "title": "Product", "width": 300, "role": "product" },
                { "title": "Price", "width": 100, "cell": priceCell },
                { "title": "Quantity", "width": 100, "cell": hoverBadge },
                { "title": "Amount", "width": 100, "cell": amountCell }
            ]
            rows: screen.controller.hoverableRows
            Component {
                id: hoverBadge
                QuantityBadge {}
            }
        }
    }

    TableSection {
        heading: "Small table"
        CellTable {
            objectName: "smallTable"
            Layout.fillWidth: true
            headingRowHeight: 36
            columnSpacing: 16
            columns: [
                { "title": "Product", "width": 200, "role": "product" },
                { "title": "Price", "width": 150, "cell": smallPriceCell },
                { "title": "Quantity", "width": 150, "cell": smallBadge },
                { "title": "Amount", "width": 150, "cell": amountCell }
            ]
            rows: screen.controller.smallTableRows
            Component {
                id: smallBadge
                QuantityBadge { insetX: 4; insetY: 4 }
            }
            Component {
                id: smallPriceCell
                MyText {
                    required property var rowData
                    required property int row
                    text: screen.controller.money(rowData.price)
                    type: "titleSmall"
                    softWrap: false
                }
            }
        }
    }

    TableSection {
        heading: "Bordered table"
        CellTable {
            objectName: "borderedTable"
            Layout.fillWidth: true
            borderColor: Theme.theme.dividerColor
            borderWidth: 1
            radius: 4
            columnSpacing: 16
            horizontalMargin: 20
            columns: [
                { "title": "User", "width": 200, "cell": borderedUser },
                { "title": "Account No.", "width": 200, "role": "accountNumber" },
                { "title": "Balance", "width": 150, "role": "birthDate" },
                { "title": "Action", "width": 100, "cell": deleteCell }
            ]
            rows: screen.withAvatars(screen.people([0, 1, 2, 4], []), 6)
            Component {
                id: borderedUser
                UserCell { gap: row === 0 ? 12 : 8 }
            }
            Component {
                id: deleteCell
                DeleteCell {}
            }
        }
    }

    TableSection {
        heading: "Bordered color table"
        CellTable {
            objectName: "borderedColorTable"
            Layout.fillWidth: true
            borderColor: Theme.contentTheme.primary
            borderWidth: 1
            lineColor: Theme.contentTheme.primary
            columnLines: true
            columnSpacing: 16
            headingWeight: 600
            columns: [
                { "title": "User", "width": 200, "cell": colorUser },
                { "title": "Account No.", "width": 200, "role": "accountNumber" },
                { "title": "Balance", "width": 150, "role": "birthDate" },
                { "title": "Action", "cell": centredDelete }
            ]
            rows: screen.withAvatars(screen.people([0, 1, 2, 4], []), 6)
            Component {
                id: colorUser
                UserCell { gap: 8 }
            }
            Component {
                id: centredDelete
                DeleteCell { centred: true }
            }
        }
    }

    TableSection {
        sizes: ""
        heading: "Always Responsive"
        headingGap: 0
        CellTable {
            objectName: "alwaysResponsive"
            Layout.fillWidth: true
            headingType: "bodyMedium"
            headingWeight: 600
            columns: {
                const out = [{ "title": "Heading", "width": 100, "role": "n", "weight": 600 }]
                for (let i = 1; i < 10; ++i) out.push({ "title": "Heading", "width": 100, "role": "c" + i })
                return out
            }
            rows: {
                const out = []
                for (let n = 1; n <= 3; ++n) {
                    const row = { "n": String(n) }
                    for (let i = 1; i < 10; ++i) row["c" + i] = "Cell"
                    out.push(row)
                }
                return out
            }
        }
    }

    TableSection {
        heading: "Basic Borderless Example"
        CellTable {
            objectName: "basicBorderlessExample"
            Layout.fillWidth: true
            headingType: "bodyMedium"
            headingWeight: 400
            borderColor: "transparent"
            borderWidth: 1
            cellMuted: true
            columns: screen.personColumns([200, 100, 100, 100], {})
            rows: screen.people([0, 1, 2, 3], ["India", "USA", "Canada", "Brazil"])
        }
    }

    TableSection {
        heading: "Inverse Borderless table"
        CellTable {
            objectName: "inverseBorderlessTable"
            Layout.fillWidth: true
            color: Theme.contentTheme.dark
            headingTextColor: screen.white
            headingWeight: 600
            cellTextColor: Theme.withAlpha(screen.white, 200)
            lineColor: Theme.withAlpha(screen.white, 40)
            columnSpacing: 20
            columns: screen.personColumns([200, 150, 150, 150], {})
            rows: screen.people([0, 1, 2, 4], ["Malaysia", "Belgium", "Australia", "Algeria"])
        }
    }

    TableSection {
        heading: "Active tables"
        CellTable {
            objectName: "activeTables"
            Layout.fillWidth: true
            columnSpacing: 20
            headingWeight: 600
            cellWeight: 600
            rowColors: [screen.stripe]
            columns: [
                { "title": "Name", "width": 200, "cell": nameCell },
                { "title": "Phone Number", "width": 150, "cell": phoneCell },
                { "title": "Date of Birth", "width": 150, "role": "birthDate", "muted": true },
                { "title": "Country", "width": 100, "role": "country", "muted": true }
            ]
            rows: {
                const rows = screen.people([0, 1, 2, 3, 2], ["Belgium", "Malaysia", "Algeria", "Australia", "India"])
                rows[0].active = true
                return rows
            }
            Component {
                id: nameCell
                MyText {
                    required property var rowData
                    required property int row
                    text: rowData.name
                    type: "bodySmall"
                    fontWeight: 600
                    softWrap: false
                    overflow: "ellipsis"
                    TapHandler {}
                }
            }
            Component {
                id: phoneCell
                MyText {
                    required property var rowData
                    required property int row
                    text: rowData.phone
                    type: "bodySmall"
                    fontWeight: 600
                    muted: true
                    xMuted: rowData.active === true
                    softWrap: false
                }
            }
        }
    }

    Component {
        id: priceCell
        MyText {
            required property var rowData
            required property int row
            text: screen.controller.money(rowData.price)
            type: "bodySmall"
            softWrap: false
        }
    }
    Component {
        id: amountCell
        MyText {
            required property var rowData
            required property int row
            text: screen.controller.money(rowData.amount)
            type: "bodySmall"
            softWrap: false
        }
    }
}
