pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sample pricing page: four plans side by side on large windows, two on
// medium ones and one per row on small ones. Their buttons do nothing.
PageScaffold {
    id: screen
    objectName: "PricingScreen"

    readonly property PricingController controller:
        ControllerRegistry.put("PricingController", "") as PricingController
    readonly property color primary: Theme.color("primary")
    readonly property var plans: [
        { "name": "BASIC", "price": "$19", "glyph": "package", "set": "outline", "popular": false },
        { "name": "PREMIUM", "price": "$29", "glyph": "edgeNewFill", "set": "line", "popular": true },
        { "name": "DEVELOPER", "price": "$39", "glyph": "disc3", "set": "outline", "popular": false },
        { "name": "BUSINESS", "price": "$49", "glyph": "cog", "set": "outline", "popular": false }
    ]
    readonly property var features: ["5 Projects", "1 GB Storage", "No Domain", "1 User", "24x7 Support"]

    title: "Pricing"
    breadcrumb: [{ "name": "Pages" }, { "name": "Pricing" }]

    ColumnLayout {
        x: Theme.flexSpacing / 2
        width: parent.width - Theme.flexSpacing
        spacing: 0

        MyText {
            Layout.fillWidth: true
            text: "Our Plan"
            type: "titleLarge"
            fontWeight: 600
            xMuted: true
            textAlign: "center"
        }
        MyText {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            Layout.preferredWidth: Math.max(screen.Window.width / 4, Math.min(320, screen.width - 48))
            text: "We have plans and prices that fit your business perfectly. Make your client site a success with our products."
            type: "bodySmall"
            muted: true
            textAlign: "center"
        }
        MyFlex {
            objectName: "plans"
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.preferredHeight: implicitHeight
            wrapAlignment: "start"

            Repeater {
                model: screen.plans
                // The grid lays out visible children: the delegates, not the Repeater.
                visible: false
                delegate: MyFlexItem {
                    id: plan
                    required property var modelData
                    objectName: "plan:" + plan.modelData.name
                    sizes: "lg-3 xl-3 md-6 sm-12"
                    MyCard {
                        paddingAll: 24
                        height: 500
                        shadow: MyShadow { elevation: 1 }
                        ColumnLayout {
                            width: parent.width
                            height: parent.height
                            spacing: 12
                            MyContainer {
                                width: 70
                                height: 70
                                Layout.preferredWidth: 70
                                Layout.preferredHeight: 70
                                paddingAll: 0
                                borderRadiusAll: 8
                                color: Theme.withAlpha(screen.primary, 20)
                                alignment: Qt.AlignCenter
                                MyIcon {
                                    name: plan.modelData.glyph
                                    set: plan.modelData.set
                                    size: 36
                                    color: Theme.palettePrimaryText
                                }
                            }
                            MyText {
                                Layout.fillWidth: true
                                text: plan.modelData.name
                                color: Theme.palettePrimaryText
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                MyText {
                                    Layout.fillWidth: true
                                    text: plan.modelData.price
                                    type: "displaySmall"
                                    fontWeight: 600
                                    muted: true
                                }
                                MyText {
                                    Layout.fillWidth: true
                                    text: "Per Month"
                                    muted: true
                                }
                            }
                            Item { Layout.fillHeight: true }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 20
                                Repeater {
                                model: screen.features
                                delegate: RowLayout {
                                    id: feature
                                    required property string modelData
                                    Layout.fillWidth: true
                                    spacing: 12
                                    MyIcon {
                                        name: "checkDoubleLine"
                                        set: "line"
                                        size: 16
                                        color: Theme.palettePrimaryText
                                    }
                                    MyText {
                                        Layout.fillWidth: true
                                        text: feature.modelData
                                        fontWeight: 600
                                        xMuted: true
                                    }
                                }
                                }
                            }
                            Item { Layout.fillHeight: true }
                            MyContainer {
                                id: signup
                                Layout.fillWidth: true
                                paddingAll: 12
                                color: Theme.withAlpha(screen.primary, 32)
                                alignment: Qt.AlignHCenter
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                // Named by its plan: one stands on every plan.
                                Accessible.name: "Signup Now: " + plan.modelData.name
                                // The sample takes no tap, and a reader's press does the same.
                                function accessiblePressAction(): void {}
                                MyText {
                                    text: "Signup Now"
                                    fontWeight: 600
                                    color: Theme.palettePrimaryText
                                }
                                FocusRing { parent: signup }
                            }
                        }
                        // The mark over the top right corner.
                        MyContainer {
                            objectName: "popularBadge"
                            visible: plan.modelData.popular
                            x: parent.width + 4 - width
                            y: -4
                            paddingAll: 8
                            color: screen.primary
                            MyText {
                                text: "POPULAR"
                                fontSize: 10
                                fontWeight: 600
                                color: "white"
                            }
                        }
                    }
                }
            }
        }
    }
}
