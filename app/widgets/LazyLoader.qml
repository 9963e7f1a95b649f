import QtQuick

// Builds its component only while `active`, and destroys what it built when it
// stops being active: a Loader for components declared in files with bound
// components (Qt 6.4's Loader cannot build those). The built item fills the
// loader; the loader takes the item's implicit size.
//   component   what to build
//   active      whether it is built (default true)
//   item        the built item, or null
//   initialProperties  given to the item as it is built (its required
//               properties among them)
Item {
    id: lazy

    property Component component
    property bool active: true
    property Item item: null
    property var initialProperties: ({})
    property bool _completed: false

    implicitWidth: lazy.item ? lazy.item.implicitWidth : 0
    implicitHeight: lazy.item ? lazy.item.implicitHeight : 0

    function sync(): void {
        if (!lazy._completed)
            return
        const wanted = lazy.active && lazy.component !== null
        if (lazy.item !== null && (!wanted || lazy.item.parent !== lazy)) {
            lazy.item.destroy()
            lazy.item = null
        }
        if (wanted && lazy.item === null) {
            const built = lazy.component.createObject(lazy, lazy.initialProperties) as Item
            if (built === null)
                return
            built.width = Qt.binding(() => lazy.width)
            built.height = Qt.binding(() => lazy.height)
            lazy.item = built
        }
    }

    onActiveChanged: lazy.sync()
    onComponentChanged: {
        if (lazy.item !== null) {
            lazy.item.destroy()
            lazy.item = null
        }
        lazy.sync()
    }
    Component.onCompleted: {
        lazy._completed = true
        lazy.sync()
    }
}
