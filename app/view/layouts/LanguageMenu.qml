import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The language menu: the current language's flag (with the word "Language"
// and a chevron in its labelled form) opens the list of languages; choosing
// one switches the whole application (AppNotifier.chooseLanguage).
//   labelled   the word "Language" before the flag
//   headed     in the labelled form: the word as a heading (title-medium,
//              weight 600, in the text's own colour), the flag 24 by 18 and no
//              chevron (the registration's)
CustomPopupMenu {
    id: languageMenu

    property bool labelled: false
    property bool headed: false
    // What a reader calls it before the current language's name ("Language").
    property string accessibleWords: qsTrId("language")

    horizontalOffset: languageMenu.labelled ? 0 : -36
    accessibleName: {
        const current = Languages.list.find(language => language.code === AppNotifier.languageCode)
        return languageMenu.accessibleWords + (current ? ": " + current.name : "")
    }

    RowLayout {
        spacing: 6
        MyText {
            objectName: "languageMenuLabel"
            visible: languageMenu.labelled
            text: qsTrId("language")
            type: languageMenu.headed ? "titleMedium" : "labelMedium"
            fontWeight: languageMenu.headed ? 600 : undefined
            muted: !languageMenu.headed
        }
        Image {
            id: flag
            objectName: "languageMenuFlag"
            readonly property int drawnWidth: languageMenu.labelled && !languageMenu.headed ? 20 : 24
            Layout.preferredWidth: flag.drawnWidth
            Layout.preferredHeight: languageMenu.labelled && !languageMenu.headed ? 15 : 18
            // Corners of 2, in the pixels of the picture drawn at 48 by 36:
            // read from the item's own width, the picture is asked for once.
            source: Assets.picture("assets/lang/" + AppNotifier.languageCode + ".jpg", 2 * 48 / flag.drawnWidth)
            sourceSize.width: 48
            sourceSize.height: 36
            fillMode: Image.PreserveAspectCrop
        }
        MyIcon {
            visible: languageMenu.labelled && !languageMenu.headed
            name: "chevronDown"
            size: 14
            color: Theme.contentTheme.muted
        }
    }

    menuBuilder: Component {
        LanguageSelector {
            onChosen: code => {
                languageMenu.close()
                AppNotifier.chooseLanguage(code)
            }
        }
    }
}
