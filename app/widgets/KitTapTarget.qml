import QtQuick

// The keyboard's and a reader's way into a KitBox whose tap a page handles
// (made by the box when it is completed): it covers the box, takes the focus by
// Tab with the kit's ring, and taps the box on Enter or Space.
Item {
    id: target

    required property KitBox box

    anchors.fill: parent
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: target.box.accessibleName.length > 0 ? target.box.accessibleName : FaceText.of(target.box)
    function accessiblePressAction(): void { target.box.tap() }
    Keys.onReturnPressed: target.box.tap()
    Keys.onEnterPressed: target.box.tap()
    Keys.onSpacePressed: target.box.tap()

    FocusRing { radius: target.box.borderRadiusAll + 3 }
}
