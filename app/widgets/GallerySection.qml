import QtQuick

// One cell of a gallery page's grid holding one section card (GalleryCard):
// the cell's `sizes` ("lg-6", "lg-6 md-6" …) and the card's properties; the
// children are the card's samples.
//   sizes, displays   as MyFlexItem's
//   heading, headingType, headingGap, headingMuted, spacing, paddingAll, padding,
//   elevation, borderRadiusAll, color, clipBehavior   as GalleryCard's
//   card              the GalleryCard
MyFlexItem {
    id: section

    property alias heading: card.heading
    property alias groupName: card.groupName
    property alias headingType: card.headingType
    property alias headingGap: card.headingGap
    property alias headingMuted: card.headingMuted
    property alias spacing: card.spacing
    property alias paddingAll: card.paddingAll
    property alias padding: card.padding
    property alias elevation: card.elevation
    property alias borderRadiusAll: card.borderRadiusAll
    property alias color: card.color
    property alias clipBehavior: card.clipBehavior
    readonly property alias card: card
    default property alias content: card.content

    child: GalleryCard {
        id: card
    }
}
