import QtQuick
import Norvia
import Norvia.Core

// The form elements page's filled button: primary, corner radius 8, a white
// bodyMedium label of weight 600. The samples' buttons do nothing.
MyButton {
    id: button

    property string label

    form: "rounded"
    elevation: 0
    borderRadiusAll: 8
    backgroundColor: Theme.contentTheme.primary
    Accessible.name: button.label

    MyText {
        text: button.label
        type: "bodyMedium"
        fontWeight: 600
        color: Theme.contentTheme.primaryForeground
    }
}
