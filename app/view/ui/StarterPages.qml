import QtQuick
import Norvia

// The starting point of a new page: its heading row and nothing else.
PageScaffold {
    objectName: "StarterPages"
    title: "Starter"
    breadcrumb: [{ "name": "Pages" }, { "name": "Starter" }]
}
