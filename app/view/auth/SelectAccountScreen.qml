pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The account choice after a sign-in that offers business accounts: the
// individual account, then each business account of the answer.
AuthLayout {
    id: screen
    objectName: "SelectAccountScreen"

    readonly property LoginController controller:
        ControllerRegistry.put("LoginController", "select_account_controller") as LoginController
    readonly property var offers: controller.businessOptions
    readonly property color accent: "#275AC5"

    Component.onCompleted: controller.fetchLoginAccounts()
    // The keyboard starts on the individual account's card once it can be
    // chosen (the page stack gives the focus to the page itself).
    onActiveFocusChanged: if (screen.activeFocus && individualCard.enabledCard) individualCard.forceActiveFocus()

    // The entrance of the business cards, replayed after a rebuild once it has ended.
    NumberAnimation {
        id: entrance
        target: screen
        property: "progress"
        from: 0
        to: 1
        duration: 800
    }
    property real progress: 1

    Connections {
        target: screen.controller
        function onUpdated() {
            if (screen.offers.length > 0 && !entrance.running)
                entrance.restart()
        }
    }

    component AccountCard: Rectangle {
        id: card
        property int roleId
        property string title
        property string glyph
        readonly property bool enabledCard: screen.controller.accountsLoaded && !screen.controller.loading

        Layout.fillWidth: true
        implicitHeight: 72
        radius: 16
        color: enabledCard ? Theme.withAlpha(screen.accent, 20) : Theme.withAlpha(Theme.contentTheme.secondary, 18)
        border.width: 1
        border.color: enabledCard ? Theme.withAlpha(screen.accent, 153) : Theme.withAlpha(Theme.contentTheme.secondary, 80)

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 14
            Rectangle {
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                radius: 12
                color: card.enabledCard ? Theme.withAlpha(screen.accent, 31) : Theme.withAlpha(Theme.contentTheme.secondary, 40)
                MyIcon {
                    anchors.centerIn: parent
                    set: "line"
                    name: card.glyph
                    size: 22
                    // The accent's hue, lightened on the dark panel just far enough to read.
                    color: card.enabledCard
                           ? Theme.readableOn(screen.accent, Theme.tintOver(screen.accent, 31,
                                                                          Theme.tintOver(screen.accent, 20, LayoutColors.card)), 3)
                           : Theme.contentTheme.secondary
                }
            }
            MyText {
                text: card.title
                type: "titleSmall"
                fontWeight: 600
                color: card.enabledCard ? Theme.theme.colorScheme.surfaceForeground : Theme.contentTheme.secondary
                overflow: "ellipsis"
                maxLines: 2
                Layout.fillWidth: true
            }
            MyIcon { set: "line"; name: "arrowRightSLine"; size: 20; color: Theme.contentTheme.secondary }
        }
        // A focus ring for the keyboard: Tab reaches each card, Enter or Space chooses it.
        FocusRing { radius: card.radius + 3 }
        // Drawn in greys and out of reach until the account list has arrived.
        enabled: card.enabledCard
        activeFocusOnTab: card.enabledCard
        Accessible.role: Accessible.Button
        function accessiblePressAction(): void { card.choose() }
        Accessible.name: card.title
        Keys.onReturnPressed: card.choose()
        Keys.onEnterPressed: card.choose()
        Keys.onSpacePressed: card.choose()
        function choose(): void {
            if (card.enabledCard)
                screen.controller.onLogin2(screen.controller.userId, card.roleId)
        }
        MouseArea {
            anchors.fill: parent
            enabled: card.enabledCard
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: card.choose()
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 40
            Layout.preferredWidth: 40 * 396 / 120
            Layout.topMargin: 8
            source: Assets.url(!Theme.dark ? "assets/images/dummy/logo-dark.png"
                                                                   : "assets/images/dummy/logo.png")
            sourceSize.height: 80
            fillMode: Image.PreserveAspectFit
        }
        MyText {
            Accessible.role: Accessible.Heading
            text: qsTrId("select_account_title")
            type: "titleLarge"
            fontWeight: 700
            Layout.fillWidth: true
            Layout.topMargin: 12
        }
        MyText {
            text: qsTrId("choose_how_to_sign_in")
            type: "bodySmall"
            muted: true
            Layout.fillWidth: true
        }
        AccountCard {
            id: individualCard
            objectName: "individualCard"
            onEnabledCardChanged: if (individualCard.enabledCard && (screen.activeFocus || !screen.Window.activeFocusItem))
                                      individualCard.forceActiveFocus()
            roleId: 0
            title: qsTrId("login_as_individual")
            glyph: "user3Line"
            Layout.topMargin: 8
        }
        MyText {
            visible: screen.offers.length > 0
            text: qsTrId("or_log_in_to_company_account")
            type: "bodySmall"
            muted: true
            Layout.fillWidth: true
            Layout.topMargin: 4
        }
        // The business accounts, 12 apart; only the cards in sight are built
        // (an adviser may work for very many businesses).
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(0, offersInSight.contentHeight - 12)
            visible: offersInSight.count > 0

            RowsInSight {
                id: offersInSight
                width: parent.width
                height: offersInSight.contentHeight
                model: screen.offers
                rowHeight: 84
            }
            Repeater {
                model: offersInSight.rows
                delegate: AccountCard {
                    id: businessCard
                    required property var modelData
                    required property int sourceRow
                    required property real cellY
                    objectName: "businessCard:" + businessCard.modelData.businessUserRoleId
                    y: businessCard.cellY
                    width: offersInSight.width
                    roleId: businessCard.modelData.businessUserRoleId
                    title: businessCard.modelData.businessName
                    glyph: "building2Line"
                    // Card i runs from i × 0.1 of the entrance to its end, on an
                    // ease-out-cubic curve; cards from the tenth on start at 0.9.
                    readonly property real start: Math.min(businessCard.sourceRow * 0.1, 0.9)
                    readonly property real local: Math.max(0, Math.min(1, (screen.progress - businessCard.start) / (1 - businessCard.start)))
                    readonly property real eased: 1 - Math.pow(1 - businessCard.local, 3)
                    opacity: businessCard.eased
                    transform: Translate { y: (1 - businessCard.eased) * 0.2 * businessCard.height }
                }
            }
        }
        BusyIndicator {
            objectName: "accountsLoading"
            visible: screen.offers.length === 0 && !screen.controller.accountsLoaded
            running: visible
            Layout.alignment: Qt.AlignHCenter
            Material.accent: Theme.primaryColor
        }
        MyText {
            visible: screen.offers.length === 0 && screen.controller.accountsLoaded
            text: qsTrId("no_business_accounts_available")
            type: "bodySmall"
            muted: true
            textAlign: "center"
            Layout.fillWidth: true
        }
    }
}
