pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// "/second_dashboard": the sample sales dashboard.
PageScaffold {
    id: screen
    objectName: "SecondDashboardScreen"

    readonly property SecondDashboardController controller:
        ControllerRegistry.put("SecondDashboardController", "") as SecondDashboardController

    title: "Dashboard 2"
    breadcrumb: [{ "name": "Apps" }, { "name": "Dashboard 2" }]

    SecondDashboardBody {
        x: Theme.flexSpacing / 2
        width: parent.width - Theme.flexSpacing
        controller: screen.controller
    }
}
