import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's form validation page: one sample form of six required fields,
// checked when Submit is pressed (each field then shows its first error until
// the next Submit or Clear); Clear empties it. Nothing is sent.
GalleryPage {
    id: screen
    objectName: "ValidationScreen"

    readonly property ValidationController controller:
        ControllerRegistry.put("ValidationController", "") as ValidationController

    title: "Form Validation"
    section: "Forms"

    GallerySection {
        sizes: "lg-6 md-12"

        MyText { text: "Full Name"; type: "labelMedium"; Layout.fillWidth: true; Layout.bottomMargin: 8 }
        CommonValidationForm {
            objectName: "fullName"
            label: "Full Name"
            validator: screen.controller.validator
            fieldName: "full_name"
            placeholderText: "Amani Mwangi"
            glyph: "user"
        }

        MyText { text: "Email Address"; type: "labelMedium"; Layout.fillWidth: true; Layout.topMargin: 16; Layout.bottomMargin: 8 }
        CommonValidationForm {
            objectName: "email"
            label: "Email Address"
            validator: screen.controller.validator
            fieldName: "email"
            placeholderText: "amani@example.com"
            glyph: "mail"
            inputMethodHints: Qt.ImhEmailCharactersOnly
        }

        MyText { text: "Password"; type: "labelMedium"; Layout.fillWidth: true; Layout.topMargin: 16; Layout.bottomMargin: 8 }
        CommonValidationForm {
            objectName: "password"
            label: "Password"
            validator: screen.controller.validator
            fieldName: "password"
            placeholderText: "******"
            glyph: "lock"
            password: true
        }

        MyText { text: "Gender"; type: "labelMedium"; Layout.fillWidth: true; Layout.topMargin: 20; Layout.bottomMargin: 8 }
        SearchableDropDown {
            objectName: "gender"
            Layout.fillWidth: true
            searchable: false
            choices: screen.controller.genders
            value: screen.controller.gender
            placeholderText: "Select gender"
            // Named by the label drawn above it, not by its hint.
            accessibleName: "Gender"
            popupMaxHeight: 200
            validator: screen.controller.validator
            fieldName: "gender"
            onActivated: value => screen.controller.onGenderChanged(value)
        }

        MyText { text: "City"; type: "labelMedium"; Layout.fillWidth: true; Layout.topMargin: 16; Layout.bottomMargin: 8 }
        CommonValidationForm {
            objectName: "city"
            label: "City"
            validator: screen.controller.validator
            fieldName: "city"
            placeholderText: "City"
            glyph: "building2Line"
            glyphSet: "line"
        }

        MyText { text: "State"; type: "labelMedium"; Layout.fillWidth: true; Layout.topMargin: 16; Layout.bottomMargin: 8 }
        CommonValidationForm {
            objectName: "state"
            label: "State"
            validator: screen.controller.validator
            fieldName: "state"
            placeholderText: "State"
            glyph: "building3Line"
            glyphSet: "line"
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 20
            spacing: 16

            MyButton {
                objectName: "clearButton"
                form: "rounded"
                elevation: 0
                borderRadiusAll: 8
                padding: MySpacing.xy(20, 16)
                backgroundColor: Theme.contentTheme.secondary
                onClicked: screen.controller.onResetBasicForm()
                MyText { text: "Clear"; type: "bodySmall"; color: Theme.contentTheme.secondaryForeground }
            }
            MyButton {
                objectName: "submitButton"
                form: "rounded"
                elevation: 0
                borderRadiusAll: 8
                padding: MySpacing.xy(20, 16)
                backgroundColor: Theme.contentTheme.primary
                onClicked: screen.controller.onSubmitBasicForm()
                MyText { text: "Submit"; type: "bodySmall"; color: Theme.contentTheme.primaryForeground }
            }
        }
    }
}
