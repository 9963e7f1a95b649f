pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's typography page: the type scale (display headings and
// headings), inline text styles, coloured texts, the three kinds of list,
// block quotes and a description list. Every text is fixed; texts in a given
// colour are drawn in that very colour.
GalleryPage {
    id: screen
    objectName: "TypographyScreen"

    readonly property TypographyController controller:
        ControllerRegistry.put("TypographyController", "typography_controller") as TypographyController
    readonly property color card: Theme.theme.cardColor
    readonly property var fillers: [
        "Suspendisse vel quam malesuada, aliquet sem sit amet, fringilla elit. Morbi tempor tincidunt tempor. Etiam id turpis viverra, vulputate sapien nec, varius sem. Curabitur ullamcorper fringilla eleifend. In ut eros hendrerit est consequat posuere et at velit.",
        "In nec rhoncus eros. Vestibulum eu mattis nisl. Quisque viverra viverra magna nec pulvinar. Maecenas pellentesque porta augue, consectetur facilisis diam porttitor sed. Suspendisse tempor est sodales augue rutrum tincidunt. Quisque a malesuada purus.",
        "Vestibulum auctor tincidunt semper. Phasellus ut vulputate lacus. Suspendisse ultricies mi eros, sit amet tempor nulla varius sed. Proin nisl nisi, feugiat quis bibendum vitae, dapibus in tellus.",
        "Nulla et mattis nunc. Curabitur scelerisque commodo condimentum. Mauris blandit, velit a consectetur egestas, diam arcu fermentum justo, eget ultrices arcu eros vel erat.",
        "Nulla et mattis nunc. Curabitur scelerisque commodo condimentum. Mauris blandit, velit a consectetur egestas, diam arcu fermentum justo, eget.",
        "Nulla et mattis nunc. Curabitur scelerisque commodo condimentum. Mauris blandit, velit a consectetur egestas.",
        "Quisque nec turpis at urna dictum luctus. Suspendisse convallis dignissim eros at volutpat. In egestas mattis dui. Aliquam mattis dictum aliquet. Nulla sapien mauris, eleifend et sem ac, commodo dapibus odio. Vivamus pretium nec odio cursus elementum. Suspendisse molestie ullamcorper ornare.",
        "Donec ultricies, lacus id tempor condimentum, orci leo faucibus sem, a molestie libero lectus ac justo. Ultricies mi eros, sit amet tempor nulla varius sed. Proin nisl nisi, feugiat quis bibendum vitae, dapibus in tellus."
    ]
    readonly property var displayHeadings: [
        { "text": "Display 1", "type": "displayLarge", "filler": 0 },
        { "text": "Display 2", "type": "displayMedium", "filler": 1 },
        { "text": "Display 3", "type": "displaySmall", "filler": 2 },
        { "text": "Display 4", "type": "headlineLarge", "filler": 3 },
        { "text": "Display 5", "type": "headlineMedium", "filler": 4 },
        { "text": "Display 6", "type": "headlineSmall", "filler": 5 }
    ]
    readonly property var headings: [
        { "text": "This is a Heading 1", "type": "headlineLarge", "filler": 0 },
        { "text": "This is a Heading 2", "type": "headlineMedium", "filler": 1 },
        { "text": "This is a Heading 3", "type": "headlineSmall", "filler": 2 },
        { "text": "This is a Heading 4", "type": "titleLarge", "filler": 3 },
        { "text": "This is a Heading 5", "type": "titleMedium", "filler": 6 },
        { "text": "This is a Heading 6", "type": "titleSmall", "filler": 7 }
    ]
    // The contextual colours: the palette's and three of the Material ones.
    readonly property var contextual: [
        { "text": "Fusce dapibus, tellus ac cursus commodo, tortor mauris nibh.", "color": "#6C757D" },
        { "text": "Nullam id dolor id nibh ultricies vehicula ut id elit.", "color": "#275AC5" },
        { "text": "Duis mollis, est non commodo luctus, nisi erat porttitor ligula.", "color": "#4CAF50" },
        { "text": "Maecenas sed diam eget risus varius blandit sit amet non magna.", "color": "#33B2DF" },
        { "text": "Etiam porta sem malesuada magna mollis euismod.", "color": "#FF9800" },
        { "text": "Donec ullamcorper nulla non metus auctor fringilla.", "color": "#815AC5" },
        { "text": "Nullam id dolor id nibh ultricies vehicula ut id elit.", "color": "#D4526E" },
        { "text": "Duis mollis, est non commodo luctus, nisi erat porttitor ligula.", "color": "#FF679B" }
    ]
    readonly property color grey: "#9E9E9E"

    title: "Typography"

    component HeadingPairs: ColumnLayout {
        id: pairs
        property var entries: []
        property var fillers: []
        Layout.fillWidth: true
        spacing: 20
        Repeater {
            model: pairs.entries
            delegate: ColumnLayout {
                id: pair
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: 0
                MyText {
                    Layout.fillWidth: true
                    text: pair.modelData.text
                    type: pair.modelData.type
                    fontWeight: 600
                }
                MyText {
                    // The last heading's paragraph follows it closer.
                    Layout.topMargin: pair.modelData.type === "titleSmall" ? 12 : 20
                    Layout.fillWidth: true
                    text: pairs.fillers[pair.modelData.filler]
                    type: "bodySmall"
                    muted: true
                }
            }
        }
    }

    component Quote: ColumnLayout {
        id: quote
        property string textAlign: "left"
        property bool mutedText: false
        Layout.fillWidth: true
        spacing: 4
        Item {
            Layout.fillWidth: true
            implicitHeight: quoteText.height + 16
            Rectangle {
                width: 4
                height: parent.height
                color: "#9E9E9E"
            }
            MyText {
                id: quoteText
                x: 4 + 16
                y: 8
                width: parent.width - 4 - 32
                text: "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Integer posuere erat a ante."
                type: "bodyMedium"
                muted: quote.mutedText
                textAlign: quote.textAlign
            }
        }
        MyText {
            objectName: "quoteCaption"
            Layout.fillWidth: true
            text: "Someone famous in Source Title"
            // The general text's size: the caption's style is its own.
            color: screen.grey
            label.font.italic: true
            textAlign: quote.textAlign
        }
    }

    // A term in three twelfths of the row, its description in nine, both
    // from the top; the row as tall as the taller of them once wrapped. (Laid
    // out by hand: a layout sizes a row by its texts' unwrapped heights.)
    component Description: Item {
        id: description
        property string term
        property var lines: []
        property bool truncate: false
        Layout.fillWidth: true
        implicitHeight: Math.max(termText.implicitHeight, descriptionLines.implicitHeight)
        MyText {
            id: termText
            objectName: "descriptionTerm"
            width: description.width * 3 / 12 - 12
            text: description.term
            type: "bodyMedium"
            fontWeight: 600
            maxLines: description.truncate ? 1 : 0
            softWrap: !description.truncate
            overflow: description.truncate ? "ellipsis" : "clip"
        }
        Column {
            id: descriptionLines
            objectName: "descriptionLines"
            x: description.width * 3 / 12
            width: description.width * 9 / 12
            Repeater {
                model: description.lines
                delegate: MyText {
                    required property string modelData
                    width: descriptionLines.width
                    text: modelData
                    type: "bodyMedium"
                    muted: true
                }
            }
        }
    }

    GallerySection {
        objectName: "displayHeadings"
        heading: "Display headings"
        HeadingPairs { entries: screen.displayHeadings; fillers: screen.fillers }
    }

    GallerySection {
        objectName: "headings"
        heading: "Headings"
        HeadingPairs { entries: screen.headings; fillers: screen.fillers }
    }

    GallerySection {
        objectName: "inlineTextElements"
        sizes: "lg-6 md-6"
        heading: "Inline text elements"
        spacing: 20

        MyText {
            Layout.fillWidth: true
            text: "Styling for common inline HTML5 elements."
            type: "bodyMedium"
            fontWeight: 600
            xMuted: true
        }
        MyText {
            Layout.fillWidth: true
            text: "Your title goes here"
            type: "bodyMedium"
            fontWeight: 600
        }
        MyText {
            objectName: "markedText"
            Layout.fillWidth: true
            type: "bodyMedium"
            textFormat: Text.RichText
            // The mark is in the line's colour; on the dark theme, whose light text
            // the yellow does not show, it keeps the palette's dark text.
            text: "You can use the mark tag to <span style=\"background-color:#FFEB3B"
                  + (Theme.dark ? ";color:#313A46" : "") + "\">highlight</span> text."
        }
        MyText {
            objectName: "deletedText"
            Layout.fillWidth: true
            text: "This line of text is meant to be treated as deleted text."
            type: "bodyMedium"
            decoration: "underline"
        }
        MyText {
            objectName: "noLongerAccurate"
            Layout.fillWidth: true
            text: "This line of text is meant to be treated as no longer accurate."
            type: "bodyMedium"
            decoration: "lineThrough"
        }
        MyText {
            Layout.fillWidth: true
            text: "This line of text is meant to be treated as an addition to the document."
            type: "bodyMedium"
            decoration: "underline"
            color: screen.grey
        }
        MyText {
            Layout.fillWidth: true
            text: "This line of text will render as underlined"
            type: "bodyMedium"
            decoration: "underline"
        }
        MyText {
            Layout.fillWidth: true
            text: "This line of text is meant to be treated as fine print."
            type: "bodyMedium"
            color: "#6C757D"
        }
        MyText {
            Layout.fillWidth: true
            text: "This line rendered as bold text."
            type: "bodyMedium"
            fontWeight: 700
        }
        MyText {
            objectName: "italicText"
            Layout.fillWidth: true
            text: "This line rendered as italicized text."
            label.font.italic: true
        }
        MyText {
            id: attrLine
            objectName: "attrText"
            Layout.fillWidth: true
            type: "bodyMedium"
            textFormat: Text.RichText
            // Rich text draws a link in its own style's colour (else the document's
            // blue, which does not read on the dark card): the line's colour.
            text: "Nulla <a href=\"attr\" style=\"color:" + attrLine.label.color
                  + ";text-decoration:underline\">attr</a>"
                  + "<span style=\"font-size:16px\"> vitae elit libero, a pharetra augue.</span>"

            ToolTip {
                objectName: "attrToolTip"
                visible: attrLine.label.hoveredLink === "attr"
                contentItem: MyText {
                    text: "attribute"
                    type: "bodyMedium"
                    color: Theme.theme.colorScheme.inverseSurfaceForeground
                }
            }
        }
    }

    GallerySection {
        objectName: "contextualTextColors"
        sizes: "lg-6 md-6"
        heading: "Contextual Text Colors"
        spacing: 20

        MyText {
            Layout.fillWidth: true
            text: "Available color variations"
            type: "bodyMedium"
            fontWeight: 600
        }
        Repeater {
            model: screen.contextual
            delegate: MyText {
                required property var modelData
                Layout.fillWidth: true
                text: modelData.text
                type: "bodyMedium"
                color: modelData.color
            }
        }
        MyText {
            Layout.topMargin: -6
            Layout.fillWidth: true
            text: "Fusce dapibus, tellus ac cursus commodo, tortor mauris nibh."
            type: "bodyMedium"
            color: Theme.contentTheme.muted
        }
        MyContainer {
            Layout.topMargin: -6
            Layout.fillWidth: true
            color: Theme.contentTheme.dark
            padding: MySpacing.xy(8, 4)
            borderRadiusAll: 4
            MyText {
                width: parent.width
                text: "Duis mollis, est non commodo luctus, nisi erat porttitor ligula."
                type: "bodyMedium"
                color: "#FFFFFF"
            }
        }
    }

    GallerySection {
        objectName: "unordered"
        sizes: "lg-4"
        heading: "Unordered"
        UnorderedList {
            objectName: "unorderedList"
            Layout.fillWidth: true
            items: ["Lorem ipsum dolor sit amet", "Consectetur adipiscing elit", "Integer molestie lorem at massa",
                    "Facilisis in pretium nisl aliquet", "Nulla volutpat aliquam velit",
                    ["Phasellus iaculis neque", "Vestibulum laoreet porttitor sem", "Ac tristique libero volutpat at"],
                    "Faucibus porta lacus fringilla vel"]
        }
    }

    GallerySection {
        objectName: "ordered"
        sizes: "lg-4"
        heading: "Ordered"
        OrderedList {
            objectName: "orderedList"
            Layout.fillWidth: true
            items: ["Lorem ipsum dolor sit amet", "Consectetur adipiscing elit", "Integer molestie lorem at massa",
                    "Facilisis in pretium nisl aliquet",
                    ["Phasellus iaculis neque", "Purus sodales ultricies", "Vestibulum laoreet porttitor sem",
                     "Ac tristique libero volutpat at"],
                    "Aenean sit amet erat nunc"]
        }
    }

    GallerySection {
        objectName: "unStyled"
        sizes: "lg-4"
        heading: "Unstyled"
        headingType: "bodyMedium"

        MyText {
            Layout.fillWidth: true
            text: "This only applies to immediate children list items, meaning you will need to add the class for any nested lists as well."
            type: "bodySmall"
            muted: true
        }
        Repeater {
            model: ["Lorem ipsum dolor sit amet", "Integer molestie lorem at massa", "• Phasellus iaculis neque",
                    "Faucibus porta lacus fringilla vel", "Eget porttitor lorem"]
            delegate: MyText {
                required property string modelData
                required property int index
                Layout.topMargin: index === 0 ? 20 : 0
                Layout.leftMargin: modelData.startsWith("•") ? 16 : 0
                Layout.fillWidth: true
                text: modelData
                type: "bodyMedium"
                muted: true
            }
        }
        MyText {
            Layout.topMargin: 20
            Layout.fillWidth: true
            text: "Inline"
            type: "titleMedium"
            fontWeight: 600
        }
        MyText {
            Layout.topMargin: 16
            Layout.fillWidth: true
            text: "Place all list items on a single line with display: inline-block; and some light padding."
            type: "bodyMedium"
            muted: true
        }
        Flow {
            Layout.topMargin: 16
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: ["Lorem ipsum", "Phasellus iaculis", "Nulla volutpat"]
                delegate: MyText {
                    required property string modelData
                    text: modelData
                    type: "bodyMedium"
                    muted: true
                    softWrap: false
                }
            }
        }
    }

    GallerySection {
        objectName: "blockQuotes"
        sizes: "lg-6 md-6"
        heading: "Blockquotes"
        spacing: 20

        MyText {
            Layout.fillWidth: true
            text: "For quoting blocks of content from another source within your document. Wrap blockquote around any HTML as the quote."
            type: "bodyMedium"
            muted: true
        }
        Quote { mutedText: true }
        Quote { textAlign: "center" }
        Quote { textAlign: "right" }
    }

    GallerySection {
        objectName: "descriptionListAlignment"
        sizes: "lg-6 md-6"
        heading: "Description list alignment"
        spacing: 20

        MyText {
            Layout.fillWidth: true
            text: "Align terms and descriptions horizontally by using grid system classes or mixins. You can optionally truncate the text with an ellipsis."
            type: "bodySmall"
            fontWeight: 600
            color: "#6C757D"
        }
        Description {
            term: "Description lists"
            lines: ["A description list is perfect for defining terms."]
        }
        Description {
            term: "Euismod"
            lines: ["Vestibulum id ligula porta felis euismod semper eget lacinia odio sem nec elit.",
                    "Donec id elit non mi porta gravida at eget metus."]
        }
        Description {
            term: "Malesuada porta"
            lines: ["Etiam porta sem malesuada magna mollis euismod."]
        }
        Description {
            objectName: "truncatedTerm"
            term: "Truncated term is truncated"
            truncate: true
            lines: ["Fusce dapibus, tellus ac cursus commodo, tortor mauris condimentum nibh, ut fermentum massa justo sit amet risus."]
        }
    }
}
