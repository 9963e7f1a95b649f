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
//   overflow       "clip", "ellipsis", "fade" (drawn as clip), "visible"
//   softWrap       wrap at the item's width (default true)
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
    readonly property alias label: label

    readonly property var _style: root.style !== undefined && root.style !== null
        ? root.style
        : MyTextStyle.textStyle(root.type, root.fontWeight, root.letterSpacing, root.fontSize,
                                root.color !== undefined ? root.color : Theme.theme.colorScheme.surfaceForeground,
                                root.muted, root.xMuted, root.decoration)

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        width: root.width
        text: root.text
        color: root._style.color
        font.family: root._style.family
        font.pixelSize: root._style.fontSize
        font.weight: root._style.fontWeight !== undefined ? root._style.fontWeight : Font.Normal
        font.letterSpacing: root._style.letterSpacing
        font.wordSpacing: root._style.wordSpacing !== undefined ? root._style.wordSpacing : 0
        font.underline: root._style.decoration === "underline"
        font.strikeout: root._style.decoration === "lineThrough"
        font.overline: root._style.decoration === "overline"
        lineHeightMode: Text.ProportionalHeight
        lineHeight: root._style.height !== undefined ? root._style.height : 1.0
        wrapMode: root.softWrap ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.maxLines > 0 ? root.maxLines : 2147483647
        elide: root.overflow === "ellipsis" ? Text.ElideRight : Text.ElideNone
        clip: root.overflow === "clip" || root.overflow === "fade"
        horizontalAlignment: root.textAlign === "right" || root.textAlign === "end" ? Text.AlignRight
                           : root.textAlign === "center" ? Text.AlignHCenter
                           : root.textAlign === "justify" ? Text.AlignJustify : Text.AlignLeft
    }
}
