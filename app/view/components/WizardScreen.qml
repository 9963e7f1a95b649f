pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's form wizard: three steps (Account, Profile, Complete) as tabs
// over pages that slide in 300 ms. With "Enable Validation" ticked, Next
// moves on only once the step's form passes; the tabs move without checking.
// The date of birth is a date, then a time, from the kit's pickers.
GalleryPage {
    id: screen
    objectName: "WizardScreen"

    readonly property WizardController controller: ControllerRegistry.put("WizardController", "") as WizardController
    // The primary blue and the grey as the page gives them, in both themes.
    readonly property color primaryInk: Theme.contentTheme.primary
    readonly property color greyInk: Theme.contentTheme.secondary

    title: "Form Wizard"
    section: "Forms"

    Component.onCompleted: screen.controller.onReady()

    component StepLabel: MyText {
        Layout.fillWidth: true
        type: "labelMedium"
    }

    GallerySection {
        sizes: "lg-6"

        // Tapping anywhere on the row flips the flag; the box over it takes
        // its own taps.
        Item {
            Layout.fillWidth: true
            implicitHeight: validationRow.implicitHeight

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: screen.controller.onChangedValidation(!screen.controller.validationEnabled)
            }
            RowLayout {
                id: validationRow
                width: parent.width
                spacing: 16

                MyCheckBox {
                    objectName: "validationBox"
                    held: true
                    checked: screen.controller.validationEnabled
                    padding: 0
                    Accessible.name: "Enable Validation"
                    onClicked: screen.controller.onChangedValidation(!screen.controller.validationEnabled)
                }
                MyText {
                    objectName: "validationLabel"
                    Layout.fillWidth: true
                    text: "Enable Validation"
                    type: "labelMedium"
                }
            }
        }

        MyContainer {
            Layout.fillWidth: true
            Layout.topMargin: 20
            bordered: true
            paddingAll: 20

            ColumnLayout {
                width: parent.width
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 20
                    // A reader meets the steps as a tab list, the current one selected.
                    Accessible.role: Accessible.PageTabList
                    Accessible.name: "Steps"

                    Repeater {
                        model: ["Account", "Profile", "Complete"]

                        MyContainer {
                            id: tab
                            required property string modelData
                            required property int index
                            readonly property bool current: screen.controller.currentStep === tab.index

                            objectName: "wizardTab:" + tab.modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            padding: MySpacing.y(12)
                            color: tab.current ? Theme.withAlpha(Theme.contentTheme.primary, 40) : Theme.theme.cardColor
                            activeFocusOnTab: true
                            Accessible.role: Accessible.PageTab
                            Accessible.name: tab.modelData
                            Accessible.selectable: true
                            Accessible.selected: tab.current
                            Accessible.onPressAction: screen.controller.changePage(tab.index)
                            Keys.onReturnPressed: screen.controller.changePage(tab.index)
                            Keys.onSpacePressed: screen.controller.changePage(tab.index)
                            onTap: screen.controller.changePage(tab.index)

                            MyText {
                                width: parent.width
                                text: tab.modelData
                                type: "labelMedium"
                                textAlign: "center"
                                fontWeight: tab.current ? 700 : 600
                                color: tab.current ? screen.primaryInk : Theme.theme.colorScheme.surfaceForeground
                                maxLines: 1
                                overflow: "ellipsis"
                            }
                            FocusRing { parent: tab; shown: tab.activeFocus; radius: 6 }
                        }
                    }
                }

                // The three steps side by side; the pager slides them.
                Item {
                    id: pages
                    objectName: "wizardPages"
                    Layout.fillWidth: true
                    Layout.topMargin: 32
                    // As tall as the tallest step with its messages, so that
                    // a step's last button is never cut under them.
                    implicitHeight: Math.max(376, accountColumn.implicitHeight, profileColumn.implicitHeight,
                                             completeColumn.implicitHeight)
                    clip: true

                    readonly property real position: screen.controller.pageController.position

                    Flickable {
                        id: accountPage
                        objectName: "wizardAccount"
                        x: (0 - pages.position) * pages.width
                        width: pages.width
                        height: pages.height
                        visible: Math.abs(pages.position - 0) < 1
                        contentHeight: accountColumn.implicitHeight
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true

                        ColumnLayout {
                            id: accountColumn
                            width: accountPage.width
                            spacing: 0

                            StepLabel { text: "Username"; Layout.bottomMargin: 8 }
                            CommonValidationForm {
                                objectName: "username"
                                validator: screen.controller.accountForm
                                fieldName: "username"
                                placeholderText: "Username"
                                glyph: "user"
                                glyphSize: 16
                                focusOutline: true
                            }
                            StepLabel { text: "Email Address"; Layout.topMargin: 16; Layout.bottomMargin: 8 }
                            CommonValidationForm {
                                objectName: "accountEmail"
                                validator: screen.controller.accountForm
                                fieldName: "email"
                                placeholderText: "Email Address"
                                glyph: "mail"
                                glyphSize: 16
                                focusOutline: true
                                inputMethodHints: Qt.ImhEmailCharactersOnly
                            }
                            StepLabel { text: "Password"; Layout.topMargin: 16; Layout.bottomMargin: 8 }
                            CommonValidationForm {
                                objectName: "accountPassword"
                                validator: screen.controller.accountForm
                                fieldName: "password"
                                placeholderText: "Password"
                                glyph: "lock"
                                glyphSize: 16
                                focusOutline: true
                                password: !screen.controller.showPassword
                                // The eye stands for the state: open while the password shows.
                                trailingGlyph: screen.controller.showPassword ? "eye" : "eyeOff"
                                onTrailingTapped: screen.controller.onChangeShowPassword()
                            }
                            MyButton {
                                objectName: "accountNext"
                                Layout.alignment: Qt.AlignRight
                                Layout.topMargin: 28
                                form: "rounded"
                                backgroundColor: Theme.contentTheme.primary
                                padding: MySpacing.xy(20, 16)
                                onClicked: screen.controller.onNext()
                                MyText { text: "Next"; type: "bodySmall"; color: Theme.contentTheme.primaryForeground }
                            }
                        }
                    }

                    Flickable {
                        id: profilePage
                        objectName: "wizardProfile"
                        x: (1 - pages.position) * pages.width
                        width: pages.width
                        height: pages.height
                        visible: Math.abs(pages.position - 1) < 1
                        contentHeight: profileColumn.implicitHeight
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true

                        ColumnLayout {
                            id: profileColumn
                            width: profilePage.width
                            spacing: 0

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 20

                                ColumnLayout {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    Layout.alignment: Qt.AlignTop
                                    spacing: 4
                                    StepLabel { text: "First Name" }
                                    CommonValidationForm {
                                        objectName: "firstName"
                                        validator: screen.controller.profileForm
                                        fieldName: "first_name"
                                        placeholderText: "First Name"
                                        glyph: "user"
                                        focusOutline: true
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    Layout.alignment: Qt.AlignTop
                                    spacing: 4
                                    StepLabel { text: "Last Name" }
                                    CommonValidationForm {
                                        objectName: "lastName"
                                        validator: screen.controller.profileForm
                                        fieldName: "last_name"
                                        placeholderText: "Last Name"
                                        glyph: "user"
                                        focusOutline: true
                                    }
                                }
                            }
                            StepLabel { text: "Phone Number"; Layout.topMargin: 20; Layout.bottomMargin: 4 }
                            CommonValidationForm {
                                objectName: "phoneNumber"
                                validator: screen.controller.profileForm
                                fieldName: "phone_number"
                                placeholderText: "Phone Number"
                                glyph: "mail"
                                focusOutline: true
                                inputMethodHints: Qt.ImhDialableCharactersOnly
                            }
                            StepLabel { text: "Date Of Birth"; Layout.topMargin: 20; Layout.bottomMargin: 4 }
                            MyButton {
                                objectName: "dateOfBirth"
                                Layout.maximumWidth: parent.width
                                form: "outlined"
                                borderColor: Theme.theme.primaryColor
                                padding: 16
                                // Named by the label drawn above it; the date and time
                                // picked, or "Select Date & Time", is what it holds.
                                Accessible.name: "Date Of Birth"
                                Accessible.description: screen.controller.dateTimeText
                                onClicked: screen.controller.pickDateTime()

                                RowLayout {
                                    spacing: 10
                                    MyIcon { name: "calendarCheck"; size: 16; color: screen.primaryInk }
                                    MyText {
                                        objectName: "dateOfBirthText"
                                        text: screen.controller.dateTimeText
                                        type: "labelMedium"
                                        fontWeight: 600
                                        color: screen.primaryInk
                                    }
                                }
                            }
                            RowLayout {
                                Layout.alignment: Qt.AlignRight
                                Layout.topMargin: 30
                                spacing: 8

                                MyButton {
                                    objectName: "profilePrev"
                                    form: "text"
                                    elevation: 0
                                    padding: MySpacing.xy(16, 12)
                                    backgroundColor: Theme.contentTheme.secondary
                                    splashColor: Theme.withAlpha(Theme.contentTheme.secondary, 40)
                                    onClicked: screen.controller.onPrev()
                                    MyText { text: "Prev"; type: "bodySmall"; color: screen.greyInk }
                                }
                                MyButton {
                                    objectName: "profileNext"
                                    form: "rounded"
                                    backgroundColor: Theme.contentTheme.primary
                                    padding: MySpacing.xy(20, 16)
                                    onClicked: screen.controller.onNext()
                                    MyText { text: "Next"; type: "bodySmall"; color: Theme.contentTheme.primaryForeground }
                                }
                            }
                        }
                    }

                    Flickable {
                        id: completePage
                        objectName: "wizardComplete"
                        x: (2 - pages.position) * pages.width
                        width: pages.width
                        height: pages.height
                        visible: Math.abs(pages.position - 2) < 1
                        contentHeight: completeColumn.implicitHeight
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true

                        ColumnLayout {
                            id: completeColumn
                            width: completePage.width
                            spacing: 0

                            MyIcon { name: "circleCheck"; size: 44; color: screen.primaryInk }
                            MyText {
                                Layout.fillWidth: true
                                Layout.topMargin: 32
                                text: "Your Registration Process Is Finished"
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                Layout.topMargin: 32
                                spacing: 16

                                MyCheckBox {
                                    objectName: "termsBox"
                                    held: true
                                    checked: screen.controller.termsAccepted
                                    padding: 0
                                    Accessible.name: "I Agree With Terms & Conditions"
                                    onClicked: screen.controller.onChangedChecked(!screen.controller.termsAccepted)
                                }
                                Flow {
                                    Layout.fillWidth: true
                                    spacing: 0
                                    MyText { text: "I Agree With\u00a0"; type: "bodyMedium"; fontWeight: 600 }
                                    MyText {
                                        text: "Terms & Conditions"
                                        type: "bodyMedium"
                                        fontWeight: 600
                                        color: Theme.contentTheme.success
                                    }
                                }
                            }
                            RowLayout {
                                Layout.alignment: Qt.AlignRight
                                Layout.topMargin: 32
                                spacing: 8

                                MyButton {
                                    objectName: "completePrev"
                                    form: "text"
                                    elevation: 0
                                    padding: MySpacing.xy(16, 12)
                                    backgroundColor: Theme.contentTheme.secondary
                                    splashColor: Theme.withAlpha(Theme.contentTheme.secondary, 40)
                                    onClicked: screen.controller.onPrev()
                                    MyText { text: "Prev"; type: "bodySmall"; color: screen.greyInk }
                                }
                                MyButton {
                                    objectName: "finish"
                                    form: "rounded"
                                    backgroundColor: Theme.contentTheme.primary
                                    padding: MySpacing.xy(20, 16)
                                    // A sample: it does nothing.
                                    onClicked: {}
                                    MyText { text: "Finish"; type: "bodySmall"; color: Theme.contentTheme.primaryForeground }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
