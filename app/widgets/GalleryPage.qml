import QtQuick
import Norvia
import Norvia.Core

// The frame of every component-gallery page: the title row (title, then the
// breadcrumb "norvia" › section › title), a gap of 24 and the body: a
// 12-column grid (MyFlex) whose children are the page's cells, in order.
//   title            the page title (literal English)
//   section          the breadcrumb's middle item ("Base UI" by default; ""
//                    leaves the title alone after the root)
//   crumb            the breadcrumb's last item (default: the title)
//   crumbActive      marks the last item active (drawn alike: it has no route)
//   contentPadding   true (default): every cell is padded 12 on both sides,
//                    inside a grid inset 12; false: only the sides facing a
//                    neighbour, inside a grid inset 24. Either way cards stand
//                    24 apart and the outer ones 24 inside the content area.
//   panels           a page of panels: each child is a full-width panel inset
//                    24 on both sides, panels 24 apart (a child without
//                    `sizes` spans every class; contentPadding is off)
//   grid             the MyFlex (screenMediaType for pages that need the class)
// Cells are GallerySection (a cell holding one section card) or a MyFlexItem
// holding what the page needs (two GalleryCards, say). Like every page it is
// a PageScaffold: `tools` go into the title row.
PageScaffold {
    id: page

    property string section: "Base UI"
    property string crumb: page.title
    property bool crumbActive: false
    property bool panels: false
    property bool contentPadding: !page.panels
    readonly property alias grid: grid
    default property alias cells: grid.data

    breadcrumb: page.section.length > 0
        ? [{ "name": page.section }, { "name": page.crumb, "active": page.crumbActive }]
        : [{ "name": page.crumb, "active": page.crumbActive }]

    MyFlex {
        id: grid
        objectName: "galleryGrid"
        x: page.contentPadding ? Theme.flexSpacing / 2 : Theme.flexSpacing
        width: page.width - 2 * grid.x
        height: implicitHeight
        contentPadding: page.contentPadding
        wrapAlignment: "start"
        wrapCrossAlignment: "start"
        runAlignment: "start"
    }
}
