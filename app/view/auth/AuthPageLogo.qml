import QtQuick
import QtQuick.Layouts
import Norvia.Core

// The logo at the top of a sign-in page: the dark drawing on the light theme,
// the light one on the dark theme, 28 high.
Image {
    id: logo
    source: Assets.url(!Theme.dark ? "assets/images/dummy/logo-dark.png"
                                                                   : "assets/images/dummy/logo.png")
    sourceSize.height: 56
    fillMode: Image.PreserveAspectFit
    Layout.preferredHeight: 28
    Layout.preferredWidth: 28 * 396 / 120
    Accessible.role: Accessible.Graphic
    Accessible.name: "norvia"
}
