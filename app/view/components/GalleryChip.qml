import QtQuick
import Norvia
import Norvia.Core

// A filled chip that stands for a button on the gallery's pages: a box in an
// accent (inset 12 across and 8 down) holding its text in white, body-small at
// weight 600. It takes the keyboard focus (Enter or Space taps it) unless it
// has no action.
//   text        the label
//   accent      the fill (default the palette's primary)
//   actionable  whether it reacts to a tap (default true)
//   signal tapped()
MyContainer {
    id: chip

    property string text
    property color accent: Theme.contentTheme.primary
    property bool actionable: true

    signal tapped()

    padding: MySpacing.xy(12, 8)
    color: chip.accent
    activeFocusOnTab: chip.actionable
    tappable: chip.actionable
    Accessible.role: Accessible.Button
    function accessiblePressAction(): void { if (chip.actionable) chip.tapped() }
    Accessible.name: chip.text
    Keys.onReturnPressed: if (chip.actionable) chip.tapped()
    Keys.onSpacePressed: if (chip.actionable) chip.tapped()
    onTap: if (chip.actionable) chip.tapped()

    HoverHandler {
        enabled: chip.actionable
        cursorShape: Qt.PointingHandCursor
    }
    MyText {
        text: chip.text
        type: "bodySmall"
        fontWeight: 600
        color: "white"
        softWrap: false
    }
    FocusRing {
        parent: chip
        shown: chip.activeFocus
        radius: chip.borderRadiusAll + 3
    }
}
