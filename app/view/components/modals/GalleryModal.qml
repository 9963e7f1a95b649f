import QtQuick
import Norvia

// A sample dialog of the modals page: a route while open, built when it
// opens and deleted when it closes. Its closing controls ask the page through
// two signals: closeTopRoute (the navigator's back step, which closes the top
// route: this dialog) and popOwnContext (the page closes the dialog it opened).
//   texts   the page's filler texts
RoutePopup {
    id: modal

    property var texts: []

    signal closeTopRoute()
    signal popOwnContext()

    destroyOnClose: true
    radius: 4
}
