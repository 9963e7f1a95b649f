import QtQuick
import Norvia.Core

// Builds its component only while `active`, and destroys what it built when it
// stops being active: a Loader for components declared in files with bound
// components (Qt 6.4's Loader cannot build those). The built item fills the
// loader; the loader takes the item's implicit size.
//   component   what to build
//   source      or the file to build (Qt.resolvedUrl("Part.qml")), compiled
//               the first time it is built: neither it nor the types it uses
//               are loaded with the file that names it (a component written
//               inline is, built or not)
//   active      whether it is built (default true)
//   item        the built item, or null
//   initialProperties  given to the item as it is built (its required
//               properties among them)
Item {
    id: lazy

    property Component component
    property url source
    property bool active: true
    property Item item: null
    property var initialProperties: ({})
    property bool _completed: false
    property Component _compiled: null

    implicitWidth: lazy.item ? lazy.item.implicitWidth : 0
    implicitHeight: lazy.item ? lazy.item.implicitHeight : 0

    // The component to build: the inline one, or the source's, compiled now.
    function buildable(): Component {
        if (lazy.component !== null)
            return lazy.component
        if (String(lazy.source) === "")
            return null
        if (lazy._compiled === null) {
            lazy._compiled = Qt.createComponent(lazy.source)
            if (lazy._compiled.status === Component.Error)
                console.warn(lazy._compiled.errorString())
        }
        return lazy._compiled
    }

    function sync(): void {
        if (!lazy._completed)
            return
        const wanted = lazy.active && (lazy.component !== null || String(lazy.source) !== "")
        if (lazy.item !== null && (!wanted || lazy.item.parent !== lazy))
            lazy.dispose()
        if (wanted && lazy.item === null) {
            const component = lazy.buildable()
            if (component === null)
                return
            const built = component.createObject(lazy, lazy.initialProperties) as Item
            if (built === null)
                return
            built.width = Qt.binding(() => lazy.width)
            built.height = Qt.binding(() => lazy.height)
            lazy.item = built
        }
    }

    function rebuild(): void {
        if (lazy.item !== null)
            lazy.dispose()
        lazy.sync()
    }

    // What it built goes out of the scene before it is destroyed (see MyKit.takeOut).
    function dispose(): void {
        const built = lazy.item
        lazy.item = null
        MyKit.takeOut(built)
        built.destroy()
    }

    onActiveChanged: lazy.sync()
    onComponentChanged: lazy.rebuild()
    onSourceChanged: {
        lazy._compiled = null
        lazy.rebuild()
    }
    Component.onCompleted: {
        lazy._completed = true
        lazy.sync()
    }
}
