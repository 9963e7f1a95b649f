import QtQuick
import Norvia
import Norvia.Core

// Outfit suggestions: the occasion and the weather the user names, the
// suggestion the gateway generates for them.
GeneratedListPage {
    id: screen
    objectName: "OutfitListScreen"

    controller: ControllerRegistry.put("OutfitController", "") as OutfitController
    prefix: "outfit"
    inputs: [{ "key": "occasion", "label": qsTrId("occasion") }, { "key": "weather", "label": qsTrId("weather") }]
    title: qsTrId("outfit_suggestions")
    breadcrumbName: qsTrId("outfits")
    caption: qsTrId("outfit_suggestions")
    textTitle: qsTrId("suggestion")
    getText: qsTrId("get_outfit")
    editTitle: qsTrId("edit_outfit")
    emptyText: qsTrId("no_outfits")
}
