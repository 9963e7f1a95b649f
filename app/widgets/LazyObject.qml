import QtQuick

// An object built from a QML file the first time it is asked for: a pop-up or
// a dialog that most sessions never open. The file, and every type it uses,
// is compiled then, not with the file that names it (as a component written
// inline would be), and a page that names its dialogs through it builds none
// of them as it opens. The object lives as long as its host.
//   source      the file (Qt.resolvedUrl("Dialog.qml"))
//   host        the new object's parent (its visual parent too, for items)
//   initialProperties  given to the object as it is built
//   bindings    properties bound once it is built: name -> function giving
//               the value ({ message: () => screen.controller.message })
//   handlers    its signals' handlers: name -> function
//               ({ attemptChosen: () => resultDialog.get().open() })
//   object      the built object, or null (untyped: the file is not loaded
//               to type it)
//   get()       the object, built first if need be; null if it cannot be
QtObject {
    id: lazy

    property url source
    property QtObject host: null
    property var initialProperties: ({})
    property var bindings: ({})
    property var handlers: ({})
    readonly property var object: lazy._object
    property var _object: null

    function get(): var {
        if (lazy._object === null) {
            const component = Qt.createComponent(lazy.source)
            if (component.status === Component.Error) {
                console.warn(component.errorString())
                return null
            }
            const built = component.createObject(lazy.host, lazy.initialProperties)
            if (built === null)
                return null
            for (const name in lazy.bindings)
                built[name] = Qt.binding(lazy.bindings[name])
            for (const name in lazy.handlers)
                built[name].connect(lazy.handlers[name])
            lazy._object = built
        }
        return lazy._object
    }
}
