import QtQuick
import QtQuick.Layouts
import Norvia

// The line at the foot of a sign-in page: a muted text and a link, centred,
// on two lines where the words are too long for one.
//   text, linkText     the two texts
//   linkName           the link's objectName
//   signal activated() the link was followed
GridLayout {
    id: footer

    property string text
    property string linkText
    property string linkName
    property real availableWidth: 320

    signal activated()

    // A layout fills its row by default: this one keeps to its texts, centred.
    Layout.fillWidth: false
    Layout.alignment: Qt.AlignHCenter
    Layout.maximumWidth: footer.availableWidth
    columns: lead.implicitWidth + link.implicitWidth + 4 <= footer.availableWidth ? 2 : 1
    columnSpacing: 4
    rowSpacing: 2

    MyText {
        id: lead
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: footer.availableWidth
        text: footer.text
        type: "bodySmall"
        fontWeight: 600
        textAlign: "center"
        muted: true
    }
    TextLink {
        id: link
        objectName: footer.linkName
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: footer.availableWidth
        text: footer.linkText
        type: "bodySmall"
        fontWeight: 600
        textAlign: "center"
        decoration: "underline"
        onActivated: footer.activated()
    }
}
