import QtQuick
import Norvia

// A link of the links page underlined by a bar of its own colour and
// thickness (what a Text's own underline cannot take), at the font's
// underline place, as wide as the text. Following it does nothing.
//   underlineColor   the bar's colour (opacity included)
//   thickness        the bar's height (default 2)
//   underline        the bar
TextLink {
    id: link

    property color underlineColor: "transparent"
    property real thickness: 2
    readonly property alias underline: bar

    softWrap: false

    Rectangle {
        id: bar
        objectName: "underlineBar"
        y: link.label.baselineOffset + 2
        width: link.label.contentWidth
        height: link.thickness
        color: link.underlineColor
    }
}
