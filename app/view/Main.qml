import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Norvia
import Norvia.Core

// The root view: the theme, and the one stack of pages the navigator drives.
Item {
    id: root
    objectName: "appRoot"

    Material.theme: AppNotifier.themeMode === "dark" ? Material.Dark
                  : AppNotifier.themeMode === "system" ? Material.System : Material.Light
    Material.primary: Theme.primaryColor
    Material.accent: Theme.primaryColor
    // The toolkit resolves the system mode itself; its pages take the
    // scaffold colour of the light or the dark theme it settled on.
    Material.background: root.Material.theme === Material.Dark ? Theme.darkTheme.scaffoldBackgroundColor
                                                               : Theme.lightTheme.scaffoldBackgroundColor
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: root.Material.backgroundColor
    }

    StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
        focus: true
    }

    // Snack bars and the shared dialogs asked for from C++.
    AppOverlays {
        anchors.fill: parent
    }

    Connections {
        target: NavigationService

        function onPageRequested(operation: int, routeId: int, page: url, properties: var) {
            if (operation === NavigationService.Push)
                stack.push(page, properties, StackView.Immediate)
            else if (operation === NavigationService.Replace && stack.depth > 0)
                stack.replace(stack.currentItem, page, properties, StackView.Immediate)
            else
                stack.replace(null, page, properties, StackView.Immediate)
        }

        function onPopRequested(routeId: int) {
            stack.pop(StackView.Immediate)
        }
    }

    Shortcut {
        sequences: [StandardKey.Back]
        onActivated: NavigationService.back()
    }

    Component.onCompleted: NavigationService.offAllNamed("/auth/login")
}
