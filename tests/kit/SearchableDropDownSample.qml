import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Drop-downs of the kit for the keyboard test: a searchable one over texts
// whose value may be one the list lacks, a plain one over {text, value}
// entries, one whose list follows the filter once typing pauses, and one over
// a long list a controller gives. The page owns the values, as a controller would.
Rectangle {
    id: page
    width: 640
    height: 720
    color: Theme.contentTheme.background

    property var country: "Kenya"
    property var level
    property var chosen: []

    ColumnLayout {
        x: 24
        y: 24
        width: 360
        spacing: 16

        SearchableDropDown {
            id: countries
            objectName: "country"
            label: "Country"
            placeholderText: "Country"
            searchPlaceholderText: "Search country..."
            showsUnlistedValue: true
            choices: ["Ghana", "Kenya", "Rwanda", "Tanzania", "Uganda", "Zambia"]
            value: page.country
            onActivated: value => {
                page.country = value
                page.chosen = page.chosen.concat([value])
            }
        }

        SearchableDropDown {
            objectName: "level"
            label: "Level"
            placeholderText: "Education level"
            searchable: false
            message: page.level === undefined ? "Choose a level" : ""
            choices: [{ "text": "Primary", "value": 1 }, { "text": "Secondary", "value": 2 }, { "text": "University", "value": 3 }]
            value: page.level
            onActivated: value => page.level = value
        }

        SearchableDropDown {
            objectName: "delayed"
            label: "Destination"
            filterDelay: 400
            choices: ["Ghana", "Kenya", "Rwanda", "Tanzania", "Uganda", "Zambia"]
        }
    }

    // A long list a controller hands in (the test sets `longSource`, whose
    // `choices` property counts its reads).
    property QtObject longSource: null
    property var longValue
    SearchableDropDown {
        objectName: "many"
        x: 400
        y: 24
        width: 220
        label: "Model"
        choices: page.longSource ? page.longSource.choices : []
        value: page.longValue
        onActivated: value => page.longValue = value
    }

    // A long list low on the page: it opens above its box.
    SearchableDropDown {
        objectName: "language"
        x: 24
        y: 600
        width: 360
        label: "Language"
        value: "Language 24"
        choices: Array.from({ length: 40 }, (_, i) => "Language " + (i + 1))
    }
}
