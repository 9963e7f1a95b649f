import QtQuick

// An object built from a QML file the first time it is asked for: a pop-up or
// a dialog that most sessions never open. The file, and every type it uses,
// is compiled then, not with the file that names it (as a component written
// inline would be). The object lives as long as its host.
//   source      the file (Qt.resolvedUrl("Dialog.qml"))
//   host        the new object's parent (its visual parent too, for items)
//   initialProperties  given to the object as it is built
//   object      the built object, or null (untyped: the file is not loaded
//               to type it)
//   get()       the object, built first if need be; null if it cannot be
QtObject {
    id: lazy

    property url source
    property QtObject host: null
    property var initialProperties: ({})
    readonly property var object: lazy._object
    property var _object: null

    function get(): var {
        if (lazy._object === null) {
            const component = Qt.createComponent(lazy.source)
            if (component.status === Component.Error) {
                console.warn(component.errorString())
                return null
            }
            lazy._object = component.createObject(lazy.host, lazy.initialProperties)
        }
        return lazy._object
    }
}
