pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The service catalogue: a card per major service with a button per mini
// service (each opens the request dialog), then the user's requests with
// their budget, status and time, each deleted at once by its button. The
// state lives in the page's ServicesController.
PageScaffold {
    id: screen
    objectName: "ServicesScreen"

    readonly property ServicesController controller:
        ControllerRegistry.put("ServicesController", "") as ServicesController

    title: qsTrId("services")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("services") }]
    list: screen.controller
    // The catalogue's failure stands in its own section, above the user's
    // requests, which stay with their delete buttons.
    failureText: ""
    refreshName: "refreshServices"

    fill: true

    readonly property Component requestsSection: Qt.createComponent(Qt.resolvedUrl("ServiceRequestsSection.qml"))

    // The catalogue's cards, only those in sight built, and under them the
    // requests. A card's buttons are laid out by their words' widths and
    // built only while in sight too, so neither many services nor a service
    // of many mini services holds the page up.
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.flexSpacing

        // The catalogue did not load: why, with Retry, where its cards would
        // stand (built only then).
        LazyLoader {
            objectName: "catalogueFailure"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            active: screen.controller.failed
            visible: active
            component: PageFailure {
                text: screen.controller.failureText
                onRetried: screen.controller.reload()
            }
        }

        ListView {
            id: catalogue
            objectName: "catalogue"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            clip: true
            spacing: 12
            boundsBehavior: Flickable.StopAtBounds
            model: screen.controller.majorServices
            ScrollBar.vertical: KitScrollBar {}

            delegate: MyCard {
                id: card
                required property string name
                required property var miniServices
                width: catalogue.width
                paddingAll: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    MyText {
                        Layout.fillWidth: true
                        text: card.name
                        fontWeight: 700
                        maxLines: 2
                        overflow: "ellipsis"
                    }
                    // A wrapping row of buttons, 8 apart both ways.
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(0, chips.contentHeight - 8)
                        visible: chips.count > 0

                        RowsInSight {
                            id: chips
                            width: parent.width
                            height: chips.contentHeight
                            model: card.miniServices
                            flow: true
                            textRole: "name"
                            font: chipProbe.label.font
                            chipPadding: 32
                            minimumChipWidth: 48
                            spacing: 8
                            rowHeight: 56
                        }
                        Repeater {
                            model: chips.rows
                            MyButton {
                                id: miniButton
                                required property var modelData
                                required property real cellX
                                required property real cellY
                                required property real cellWidth
                                objectName: "miniService:" + miniButton.modelData.id
                                x: miniButton.cellX
                                y: miniButton.cellY
                                width: miniButton.cellWidth
                                form: "rounded"
                                borderRadiusAll: 8
                                backgroundColor: Theme.primaryColor
                                onClicked: if (screen.controller.openRequest(miniButton.modelData.id)) requestDialog.dialog().open()
                                MyText {
                                    width: miniButton.cellWidth - 32
                                    text: miniButton.modelData.name
                                    fontWeight: 600
                                    color: Theme.contentTheme.primaryForeground
                                    maxLines: 1
                                    softWrap: false
                                    overflow: "ellipsis"
                                }
                            }
                        }
                    }
                }
            }

            // The requests, under the last card. (Qt 6.4's ListView cannot build
            // a footer declared in a file of bound components: it is a file of
            // its own, handed the page's controller once built.)
            footer: screen.requestsSection
            onFooterItemChanged: {
                const section = catalogue.footerItem as ServiceRequestsSection
                if (section === null)
                    return
                section.controller = screen.controller
                section.width = Qt.binding(() => catalogue.width)
                section.spaceAbove = Qt.binding(() => catalogue.count > 0 ? Theme.flexSpacing : 0)
            }
        }
    }

    // Measures the buttons' words, in their type.
    MyText {
        id: chipProbe
        visible: false
        fontWeight: 600
    }

    LazyObject {
        id: requestDialog
        host: screen
        component: Component { ServiceRequestDialog { controller: screen.controller } }
        function dialog(): ServiceRequestDialog { return requestDialog.get() as ServiceRequestDialog }
    }
}
