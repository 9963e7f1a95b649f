import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Norvia
import Norvia.Core

// The root view: the theme, the two page frames, and the one stack of pages
// the navigator drives. The frames live outside the stack: the stack sits in
// the content area of the frame its top page asks for. The root is a focus
// scope that holds the focus: the page on top keeps the keyboard when the
// view itself is given the focus (as it is on the first start).
FocusScope {
    id: root
    objectName: "appRoot"
    focus: true

    readonly property bool signInFrame: NavigationService.currentFrame === PageFrame.SignIn
    readonly property bool wholeWindow: NavigationService.currentFrame === PageFrame.Whole

    // The system mode is settled on light or dark by the desktop's colours
    // (Theme.dark), for the controls as for the palettes.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primaryColor
    Material.accent: Theme.primaryColor
    Material.background: Theme.dark ? Theme.darkTheme.scaffoldBackgroundColor : Theme.lightTheme.scaffoldBackgroundColor
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Binding {
        target: Frame
        property: "large"
        value: root.width >= Frame.breakpoint
    }

    // The tooltip every control shares (ToolTip.text) draws its text as
    // written: a gateway's text in one is never markup. Set once the first
    // frame is drawn (asking for the shared tooltip builds it).
    Connections {
        target: Assets
        enabled: !root.plainTips
        function onFirstFrameDrawnChanged(): void { root.plainTips = MyKit.plainText(root.ToolTip.toolTip) }
    }
    property bool plainTips: false

    Rectangle {
        anchors.fill: parent
        color: root.Material.backgroundColor
    }

    AuthFrame {
        id: authFrame
        anchors.fill: parent
        active: root.signInFrame && NavigationService.depth > 0
    }

    StackView {
        id: stack
        objectName: "pageStack"
        x: root.wholeWindow ? 0 : root.signInFrame ? authFrame.contentX : mainFrame.contentX
        y: root.wholeWindow ? 0 : root.signInFrame ? authFrame.contentY : mainFrame.contentY
        width: root.wholeWindow ? root.width : root.signInFrame ? authFrame.contentWidth : root.width - mainFrame.contentX
        height: root.wholeWindow ? root.height : root.signInFrame ? authFrame.contentHeight : root.height - mainFrame.contentY
        focus: true
    }

    MainFrame {
        id: mainFrame
        anchors.fill: parent
        active: !root.signInFrame && !root.wholeWindow && NavigationService.depth > 0
    }

    // Whatever the keys reach comes into view, in every view that scrolls it.
    Binding {
        target: FocusInView
        property: "window"
        value: root.Window.window
    }

    // Snack bars and the shared dialogs asked for from C++.
    AppOverlays {
        anchors.fill: parent
    }

    // The calendar and clock that controllers ask for (DateTimeDialogs).
    PickerHost {
        anchors.fill: parent
    }

    // The line of text that controllers ask for (TextPromptDialogs).
    TextPromptHost {
        anchors.fill: parent
    }

    // The "Go to" field, built the first time Ctrl+L asks for it.
    LazyObject {
        id: goTo
        host: root
        source: Qt.resolvedUrl("layouts/GoToRoute.qml")
    }

    Connections {
        target: NavigationService

        function onPageRequested(operation: int, routeId: int, page: url, properties: var) {
            if (operation === NavigationService.Push || (operation === NavigationService.ReplaceAboveRoot && stack.depth < 2))
                stack.push(page, properties, StackView.Immediate)
            else if (operation === NavigationService.ReplaceAboveRoot)
                stack.replace(stack.get(1, StackView.DontLoad), page, properties, StackView.Immediate)
            else if (operation === NavigationService.Replace && stack.depth > 0)
                stack.replace(stack.currentItem, page, properties, StackView.Immediate)
            else
                stack.replace(null, page, properties, StackView.Immediate)
        }

        function onPopRequested(routeId: int) {
            stack.pop(StackView.Immediate)
        }

        function onPopToRequested(depth: int) {
            if (stack.depth > depth)
                stack.pop(stack.get(depth - 1, StackView.DontLoad), StackView.Immediate)
        }
    }

    // Back closes what opened last over the page (a dialog, a picker, a
    // drop-down list, a menu, "Go to", the panel or the drawer), or else the
    // page.
    // Shortcuts register with the window they find when enabled: the root is
    // built before the engine puts it into its window. They are the
    // application's, not the window's: a window's shortcuts give way to any
    // modal dialog, and these two must reach past it.
    Shortcut {
        sequences: ["Alt+Left", "Back"]
        context: MyKit.applicationShortcut
        enabled: root.Window.window !== null
        onActivated: NavigationService.back()
    }

    // A desktop window has no address bar: Ctrl+L asks for a route by name.
    // Over an open dialog the field opens above it and takes the keys; the
    // dialog closes when the route opens.
    Shortcut {
        sequence: "Ctrl+L"
        context: MyKit.applicationShortcut
        enabled: root.Window.window !== null
        onActivated: goTo.get()?.openField()
    }

    // Where the focus goes back to when a dialog closes whose opener is gone:
    // the first control of the page shown.
    Binding {
        target: FocusReturn
        property: "pageStack"
        value: stack
    }

    // A page shown takes the focus on its heading.
    Binding {
        target: FocusReturn
        property: "page"
        value: stack.currentItem
    }

    // What opens over the page is found in the window's overlay.
    Binding {
        target: PopupRegister
        property: "overlay"
        value: root.Overlay.overlay
    }

    // A press or key repeated by a hand reaches nothing the first one opened.
    Binding {
        target: PressGuard
        property: "window"
        value: root.Window.window
    }

    Component.onCompleted: NavigationService.offAllNamed(RoutesName.authLogin)
}
