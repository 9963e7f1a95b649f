pragma Singleton
import QtQuick
import Norvia.Core

// The layouts' colours, read from the theme in use (the palettes of the left
// bar, top bar, theme panel and content, and the toolkit theme).
QtObject {
    readonly property color primary: Theme.primaryColor
    /// Links and selected texts on the page, readable in either theme.
    readonly property color primaryText: Theme.primaryText
    readonly property color primaryForeground: Theme.theme.colorScheme.primaryForeground
    readonly property color danger: "#D4526E"

    readonly property color leftBarBackground: Theme.leftBarTheme.background
    readonly property color leftBarOnBackground: Theme.leftBarTheme.backgroundForeground
    readonly property color leftBarLabel: Theme.leftBarTheme.labelColor
    // The selected entry's text and glyph: the palette's colour, but a lighter
    // blue on the dark palette, where the primary colour reads at 2:1.
    readonly property color leftBarActive: Theme.darkPalettes ? Theme.palettePrimaryText : Theme.leftBarTheme.activeItemColor
    readonly property color leftBarActiveBackground: Theme.withAlpha(Theme.leftBarTheme.activeItemBackground, 36)

    readonly property color topBarBackground: Theme.withAlpha(Theme.topBarTheme.background, 246)
    readonly property color topBarOnBackground: Theme.topBarTheme.backgroundForeground

    readonly property color rightBarBackground: Theme.rightBarTheme.background
    readonly property color rightBarOnBackground: Theme.rightBarTheme.backgroundForeground
    readonly property color activeSwitchBorder: Theme.rightBarTheme.activeSwitchBorderColor

    readonly property color contentBackground: Theme.contentTheme.background
    readonly property color contentOnBackground: Theme.contentTheme.backgroundForeground
    readonly property color muted: Theme.contentTheme.muted

    readonly property color scaffold: Theme.theme.scaffoldBackgroundColor
    readonly property color card: Theme.theme.cardColor
    readonly property color surface: Theme.theme.colorScheme.surface
    readonly property color surfaceForeground: Theme.theme.colorScheme.surfaceForeground
    readonly property color primaryContainer: Theme.theme.colorScheme.primaryContainer
    readonly property color primaryContainerForeground: Theme.theme.colorScheme.primaryContainerForeground
    readonly property color divider: Theme.theme.dividerColor
    readonly property color border: Theme.theme.dividerColor
}
