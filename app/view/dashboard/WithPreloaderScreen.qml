pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia
import Norvia.Core

// "/pages/with_preloader": a spinner alone in the whole window for a second
// (the route starts without the main layout), then the sales dashboard in the
// main layout. The wait belongs to the controller, which goes with the route.
Item {
    id: screen
    objectName: "WithPreloaderScreen"

    readonly property WithPreloaderController controller:
        ControllerRegistry.put("WithPreloaderController", "") as WithPreloaderController

    BusyIndicator {
        objectName: "preloaderSpinner"
        anchors.centerIn: parent
        running: screen.controller.loading
        visible: screen.controller.loading
    }

    LazyLoader {
        anchors.fill: parent
        active: !screen.controller.loading
        component: PageScaffold {
            objectName: "preloaderPage"
            title: "Preloader"
            breadcrumb: [{ "name": "Pages" }, { "name": "Preloader" }]

            SecondDashboardBody {
                x: Theme.flexSpacing / 2
                width: parent.width - Theme.flexSpacing
                controller: screen.controller
            }
        }
    }
}
