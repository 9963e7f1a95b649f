pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's pagination page: a live round bar that moves between pages
// 1 and 5, and three still bars showing page 2 as the current one.
GalleryPage {
    id: screen
    objectName: "PaginationScreen"

    readonly property PaginationController controller:
        ControllerRegistry.put("PaginationController", "") as PaginationController
    readonly property color primary: Theme.color("primary")
    readonly property color faintSecondary: Theme.withAlpha(Theme.color("secondary"), 36)
    readonly property var pages: [1, 2, 3, 4, 5]

    title: "Pagination"

    // A previous or next arrow (outline glyphs 0xE076 and 0xE077 at 18).
    component Arrow: MyContainer {
        id: arrow
        property bool next: false
        signal pressed()
        width: 34
        height: 48
        paddingAll: 0
        color: "transparent"
        alignment: Qt.AlignCenter
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        function accessiblePressAction(): void { arrow.pressed() }
        Accessible.name: arrow.next ? "Next" : "Previous"
        Keys.onReturnPressed: arrow.pressed()
        Keys.onSpacePressed: arrow.pressed()
        onTap: arrow.pressed()
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        MyIcon {
            name: arrow.next ? "chevronsRight" : "chevronsLeft"
            size: 18
        }
        FocusRing { parent: arrow; shown: arrow.activeFocus }
    }

    // A page button of the still bars: page 2 in the primary colour; its
    // number muted, but for the sized bars' strong ones.
    component PageButton: MyButton {
        id: pageButton
        property int page
        property string textType: "bodyMedium"
        property bool strong: false
        property color fill: Theme.contentTheme.surface
        readonly property bool current: pageButton.page === 2
        elevation: 0
        borderRadiusAll: 4
        backgroundColor: pageButton.current ? screen.primary : pageButton.fill
        MyText {
            text: String(pageButton.page)
            type: pageButton.textType
            fontWeight: pageButton.strong ? 600 : undefined
            muted: !pageButton.strong
            color: pageButton.current ? "white" : undefined
        }
    }

    // The width of a bar's items in one row.
    function rowWidth(flow: Flow): real {
        let width = 0
        for (let i = 0; i < flow.children.length; ++i)
            width += flow.children[i].width + (i > 0 ? flow.spacing : 0)
        return width
    }

    GallerySection {
        id: defaultSection
        objectName: "defaultPagination"
        sizes: "lg-6 mg-6"
        heading: "Default Pagination"

        MyContainer {
            id: defaultBar
            paddingAll: 8
            bordered: true
            color: "transparent"
            Flow {
                id: defaultFlow
                // Within the card, inside the bar's padding and its border.
                width: Math.min(screen.rowWidth(defaultFlow), defaultSection.card.width - 48 - 2 * (defaultBar.paddingAll + 1))
                spacing: 8
                Arrow {}
                Repeater {
                    model: screen.pages
                    delegate: PageButton {
                        required property int modelData
                        page: modelData
                    }
                }
                Arrow { next: true }
            }
        }
    }

    GallerySection {
        objectName: "roundPagination"
        sizes: "lg-6 mg-6"
        heading: "Round Pagination"

        Flow {
            Layout.fillWidth: true
            Arrow {
                objectName: "roundPrevious"
                onPressed: screen.controller.previousPage()
            }
            Repeater {
                model: screen.pages
                delegate: Item {
                    id: circleCell
                    required property int modelData
                    readonly property bool current: circleCell.modelData === screen.controller.currentPage
                    width: 40
                    height: 48
                    MyContainer {
                        id: circle
                        objectName: "pageCircle:" + circleCell.modelData
                        x: 4
                        y: 8
                        width: 32
                        height: 32
                        paddingAll: 0
                        borderRadiusAll: 100
                        color: circleCell.current ? screen.primary : "transparent"
                        alignment: Qt.AlignCenter
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        function accessiblePressAction(): void { screen.controller.onSelectPage(circleCell.modelData) }
                        Accessible.name: String(circleCell.modelData)
                        Keys.onReturnPressed: screen.controller.onSelectPage(circleCell.modelData)
                        Keys.onSpacePressed: screen.controller.onSelectPage(circleCell.modelData)
                        onTap: screen.controller.onSelectPage(circleCell.modelData)
                        MyText {
                            text: String(circleCell.modelData)
                            type: "bodySmall"
                            muted: true
                            color: circleCell.current ? "white" : undefined
                        }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        FocusRing { parent: circle; shown: circle.activeFocus; radius: 19 }
                    }
                }
            }
            Arrow {
                objectName: "roundNext"
                next: true
                onPressed: screen.controller.nextPage()
            }
        }
    }

    GallerySection {
        objectName: "disabledAndActiveStates"
        sizes: "lg-6 mg-6"
        heading: "Disabled and active states"

        Flow {
            Layout.fillWidth: true
            spacing: 8
            MyButton {
                enabled: false
                elevation: 0
                borderRadiusAll: 8
                backgroundColor: Theme.color("secondary")
                MyText { text: "Previous"; type: "bodySmall"; fontWeight: 600; color: "white" }
            }
            // 12 to the buttons' own 4 of space: the flow's 8 on either side.
            Item { width: 0; height: 1 }
            Repeater {
                model: [1, 2, 3]
                delegate: PageButton {
                    required property int modelData
                    page: modelData
                    fill: screen.faintSecondary
                }
            }
            Item { width: 0; height: 1 }
            MyButton {
                elevation: 0
                borderRadiusAll: 8
                backgroundColor: screen.primary
                MyText { text: "Next"; type: "bodyMedium"; fontWeight: 600; color: "white" }
            }
        }
    }

    GallerySection {
        id: sizingSection
        objectName: "sizing"
        sizes: "lg-6 mg-6"
        heading: "Sizing"
        spacing: 20

        Repeater {
            model: [{ "inset": 20, "type": "bodyMedium", "size": "Large" }, { "inset": 4, "type": "bodySmall", "size": "Small" }]
            delegate: MyContainer {
                id: sizedBar
                required property var modelData
                // The two bars' buttons stand apart for a reader, each bar by its size.
                Accessible.role: Accessible.Grouping
                Accessible.name: sizedBar.modelData.size
                paddingAll: 12
                bordered: true
                color: "transparent"
                Flow {
                    id: sizedFlow
                    width: Math.min(screen.rowWidth(sizedFlow), sizingSection.card.width - 48 - 2 * (sizedBar.paddingAll + 1))
                    spacing: 8
                    Arrow {}
                    Repeater {
                        model: screen.pages
                        delegate: PageButton {
                            required property int modelData
                            page: modelData
                            padding: sizedBar.modelData.inset
                            textType: sizedBar.modelData.type
                            strong: true
                            fill: screen.faintSecondary
                        }
                    }
                    Arrow { next: true }
                }
            }
        }
    }
}
