import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The language menu: the current language's flag (with the word "Language"
// and a chevron in its labelled form) opens the list of languages; choosing
// one switches the whole application (AppNotifier.chooseLanguage).
CustomPopupMenu {
    id: languageMenu

    property bool labelled: false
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
            visible: languageMenu.labelled
            text: qsTrId("language")
            type: "labelMedium"
            muted: true
        }
        Image {
            Layout.preferredWidth: languageMenu.labelled ? 20 : 24
            Layout.preferredHeight: languageMenu.labelled ? 15 : 18
            source: Assets.picture("assets/lang/" + AppNotifier.languageCode + ".jpg")
            sourceSize.width: 48
            sourceSize.height: 36
            fillMode: Image.PreserveAspectCrop
        }
        MyIcon {
            visible: languageMenu.labelled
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
