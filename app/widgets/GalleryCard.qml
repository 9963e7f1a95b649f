import QtQuick
import QtQuick.Layouts

// The section card of a gallery page: a MyCard (padding 24, the light
// elevation-0.7 shadow) holding a column: the heading, a gap, then the
// children (the section's samples), each laid out by a ColumnLayout.
//   heading       the section title ("" for none: no heading and no gap)
//   headingType   "titleMedium" (default) or "bodyMedium"; weight 600
//   headingGap    the gap under the heading (default 20)
//   headingMuted  the heading in the muted style (alpha 200)
//   spacing       between the children (default 0: they set their gaps)
//   paddingAll, padding, elevation, borderRadiusAll, color, clipBehavior
//                 as MyCard's (padding 24, elevation 0.7 by default)
//   groupName     what a reader calls the section (default the heading; a
//                 section that draws its title itself gives it here)
//   body          the column of the children
// Children take the card's inner width with `Layout.fillWidth: true`.
MyCard {
    id: card

    property string heading
    property string groupName: card.heading
    property string headingType: "titleMedium"
    property real headingGap: 20
    property bool headingMuted: false
    property alias spacing: body.spacing
    property real elevation: 0.7
    readonly property alias body: body
    default property alias content: body.data

    paddingAll: 24
    shadow: MyShadow { elevation: card.elevation }
    // A reader meets the section's samples together under its heading (two
    // sections may show the same sample: a "Password" field each).
    Accessible.role: Accessible.Grouping
    Accessible.name: card.groupName

    // A column, not a layout: the body is a layout of its own at the top, so
    // it lays itself out again whenever a sample's size changes. (Nested in
    // another layout, Qt 6.4 loses such a change made while the outer one
    // places it: texts laid out narrow first wrap tall, then unwrap, and the
    // card kept the tall sizes, blank at its foot.)
    Column {
        width: parent.width
        spacing: 0

        MyText {
            objectName: "sectionHeading"
            width: parent.width
            visible: card.heading.length > 0
            text: card.heading
            type: card.headingType
            fontWeight: 600
            muted: card.headingMuted
        }
        Item {
            visible: card.heading.length > 0
            width: parent.width
            height: card.headingGap
        }
        ColumnLayout {
            id: body
            width: parent.width
            spacing: 0
        }
    }
}
