pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Norvia.Core

// A modal dialog that draws everything itself: like RouteDialog it is an
// OverlayDialog (Back and a page that opens close it, the focus goes back to
// its opener), over a shade; unlike it, it brings no title row, error line or
// actions: the children are its whole content.
//   dismissible      a tap outside closes it (default true)
//   escapeCloses     Escape closes it (default true); the back step always
//                    does
//   fillColor        the background (default the theme's surface colour)
//   radius           its corners (default 4)
//   insets           the dialog area, as {left, top, right, bottom} inside the
//                    window (default 40 at the sides, 24 above and below); it
//                    is centred in that area and never outgrows it
//   minWidth, maxWidth   its width: as wide as the area allows up to maxWidth
//                    (default 450), and not narrower than minWidth (default
//                    250) unless the area is
//   finish()         closes it if it is still open
//   destroyOnClose   the dialog deletes itself once closed (dialogs made on
//                    demand); default false
//   accessibleName   what a reader calls the dialog: its heading, or its
//                    action when it has none
//   accessibleDescription  what a reader hears after the name (none by default)
OverlayDialog {
    id: popup

    property bool dismissible: true
    property bool escapeCloses: true
    property color fillColor: Theme.theme.colorScheme.surface
    property real radius: 4
    property var insets: ({ left: 40, top: 24, right: 40, bottom: 24 })
    property real minWidth: 250
    property real maxWidth: 450
    property string accessibleName
    property string accessibleDescription

    readonly property var _insets: MySpacing.insets(popup.insets, MySpacing.xy(40, 24))
    readonly property real areaWidth: Math.max(0, (popup.parent ? popup.parent.width : 0) - popup._insets.left - popup._insets.right)
    readonly property real areaHeight: Math.max(0, (popup.parent ? popup.parent.height : 0) - popup._insets.top - popup._insets.bottom)

    // No title row or button box of a dialog's own.
    header: null
    footer: null
    closePolicy: (popup.dismissible ? Popup.CloseOnPressOutside : Popup.NoAutoClose)
                 | (popup.escapeCloses ? Popup.CloseOnEscape : Popup.NoAutoClose)
    padding: 0
    // A dialog's title row is 4 lower than its sides: here every side is alike.
    topPadding: popup.padding
    width: Math.min(popup.areaWidth, Math.max(popup.minWidth, Math.min(popup.maxWidth, popup.areaWidth)))
    height: Math.min(popup.implicitHeight, popup.areaHeight)
    x: popup._insets.left + Math.round((popup.areaWidth - popup.width) / 2)
    y: popup._insets.top + Math.round((popup.areaHeight - popup.height) / 2)

    background: Rectangle {
        radius: popup.radius
        color: popup.fillColor
    }
    onAboutToShow: {
        if (popup.accessibleName.length > 0)
            FaceText.describePopup(popup.contentItem, popup.accessibleName, popup.accessibleDescription)
    }
}
