import QtQuick
import Norvia.Core

// MyText: every text of the app, in the type scale (family Poppins).
//   text           the text
//   type           "" (the general text: bodyMedium size, weight 500, spacing
//                  0.15) or one of the 15 types: displayLarge, displayMedium,
//                  displaySmall, headlineLarge, headlineMedium, headlineSmall,
//                  titleLarge, titleMedium, titleSmall, labelLarge,
//                  labelMedium, labelSmall, bodyLarge, bodyMedium, bodySmall
//   style          a complete style (MyTextStyle.bodySmall({…}), any type, or
//                  MyTextStyle.getStyleMap({…})); when set, every property
//                  below but the layout ones is ignored
//   fontWeight     logical weight 100…900 (drawn one step lighter from 400 up)
//   muted, xMuted  dim the colour to alpha 200 / 160 (xMuted wins)
//   letterSpacing, fontSize   override the type's values
//   color          default: the theme's on-surface colour (dimmed as well)
//   decoration     "none", "underline", "lineThrough", "overline"
//   textAlign      "left", "right", "center", "justify", "start", "end"
//   maxLines       at most this many lines (0: no limit)
//   overflow       "clip", "ellipsis", "fade" (drawn as clip), "visible";
//                  one line with an ellipsis never wraps: it is cut where
//                  the line ends, with its "…" (the toolkit's wrapping line
//                  may drop the rest at a word without one)
//   softWrap       wrap at the item's width (default true), between words: a
//                  word wider than the line draws the text smaller (down to
//                  seven tenths of its size, 10 px at least); one that still
//                  cannot fit ends the text in an ellipsis on one line, the
//                  whole text in a tooltip
//   textFormat     Text.PlainText (the default: whatever the text holds is
//                  drawn as written, never as markup); a page that draws
//                  markup of its own on purpose says Text.StyledText or
//                  Text.RichText
//   alert          a message shown to the user (a snack bar's, a form's
//                  error): a reader hears it when it shows and whenever its
//                  words change while it shows (ReaderAccessible)
//   label          the drawn Text, for what is not listed here
Item {
    id: root

    property string text
    property string type: ""
    property var style
    property var fontWeight
    property bool muted: false
    property bool xMuted: false
    property var letterSpacing
    property var color
    property string decoration: "none"
    property var fontSize
    property string textAlign: "start"
    property int maxLines: 0
    property string overflow: "clip"
    property bool softWrap: true
    property int textFormat: Text.PlainText
    property bool alert: false
    readonly property alias label: label

    readonly property var _style: root.style !== undefined && root.style !== null
        ? root.style
        : MyTextStyle.textStyle(root.type, root.fontWeight, root.letterSpacing, root.fontSize,
                                root.color !== undefined ? root.color : Theme.theme.colorScheme.surfaceForeground,
                                root.muted, root.xMuted, root.decoration)

    // The size the text is drawn at to fit its widest word (0: the style's),
    // whether it is cut with an ellipsis instead, and its one-line width at
    // the style's size while either holds: the item's implicit width stays
    // that of its style, so a row or column that sizes it does not shrink it
    // again. Set by _fit when the line's width or the text's natural width
    // changes, not bound, so the smaller line does not feed its own size.
    // One line with an ellipsis is laid out as one line, cut at its end.
    readonly property bool _wraps: root.softWrap && !(root.maxLines === 1 && root.overflow === "ellipsis")
    property int _fitSize: 0
    property bool _elided: false
    property real _styleWidth: 0
    property bool _fitting: false
    property Item _tip: null

    implicitWidth: root._fitSize > 0 ? root._styleWidth : label.implicitWidth
    // A reader finds every text of a page (a page's title says Heading).
    Accessible.role: root.alert ? Accessible.AlertMessage : Accessible.StaticText
    Accessible.name: root.text
    implicitHeight: label.implicitHeight

    // A new size of the style is fitted once the style has settled.
    readonly property int _styleSize: Math.floor(root._style.fontSize)
    on_StyleSizeChanged: MyTextStyle.fitLater(root)
    on_WrapsChanged: MyTextStyle.fitLater(root)
    on_ElidedChanged: {
        if (root._elided && root._tip === null && MyKit.canBuildIn(root))
            root._tip = Qt.createComponent("ElidedTextTip.qml").createObject(root, { target: root })
    }

    function _refit() {
        if (root._fitSize > 0 || (label.width > 0 && label.implicitWidth > label.width + 0.5))
            MyTextStyle.fitLater(root)
    }

    function _fit() {
        if (root._fitting)
            return
        root._fitting = true
        const size = root._styleSize
        const natural = root._fitSize > 0 ? label.implicitWidth * size / root._fitSize : label.implicitWidth
        let fitted = size
        if (root._wraps && label.width > 0 && natural > label.width + 0.5)
            fitted = MyTextStyle.fittedPixelSize(root.text, label.font, size,
                                                 Math.max(10, Math.ceil(size * 0.7)), label.width,
                                                 root.textFormat === Text.PlainText)
        if (fitted !== size)
            root._styleWidth = natural
        root._elided = fitted < 0
        root._fitSize = fitted < 0 ? Math.max(10, Math.ceil(size * 0.7)) : fitted < size ? fitted : 0
        root._fitting = false
    }

    Text {
        id: label
        width: root.width
        text: root.text
        textFormat: root.textFormat
        color: root._style.color
        font.family: root._style.family
        font.pixelSize: root._fitSize > 0 ? root._fitSize : root._style.fontSize
        font.weight: root._style.fontWeight !== undefined ? root._style.fontWeight : Font.Normal
        font.letterSpacing: root._style.letterSpacing
        font.wordSpacing: root._style.wordSpacing !== undefined ? root._style.wordSpacing : 0
        font.underline: root._style.decoration === "underline"
        font.strikeout: root._style.decoration === "lineThrough"
        font.overline: root._style.decoration === "overline"
        lineHeightMode: Text.ProportionalHeight
        lineHeight: root._style.height !== undefined ? root._style.height : 1.0
        wrapMode: root._wraps && !root._elided ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.maxLines > 0 ? root.maxLines : 2147483647
        elide: root.overflow === "ellipsis" || root._elided ? Text.ElideRight : Text.ElideNone
        clip: root.overflow === "clip" || root.overflow === "fade"
        horizontalAlignment: root.textAlign === "right" || root.textAlign === "end" ? Text.AlignRight
                           : root.textAlign === "center" ? Text.AlignHCenter
                           : root.textAlign === "justify" ? Text.AlignJustify : Text.AlignLeft
        // Only a text wider than its line wraps, and only one that wraps may
        // hold a word wider than the line: fitted once the change has settled.
        onWidthChanged: root._refit()
        onImplicitWidthChanged: root._refit()
    }
}
