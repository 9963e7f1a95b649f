import QtQuick

// An object built the first time it is asked for: a dialog or a pop-up that
// most sessions never open. A page names its dialog by the dialog's own type,
// in a component, and gives it a typed accessor, so that qmllint checks what
// the page writes there (the dialog's properties, bindings and handlers) and
// every use of it, as it checks the rest of the page:
//
//   LazyObject {
//       id: thingDialog
//       host: screen
//       component: Component { AddThingScreen { controller: screen.controller } }
//       function dialog(): AddThingScreen { return thingDialog.get() as AddThingScreen }
//   }
//   ... onClicked: thingDialog.dialog().openCreate()
//
// The dialog's type is then compiled with the page (a type named in a file
// is, whether or not it is built: Qt 6.4 loads every type a file names, its
// methods' return types too, and qmllint checks members only through such
// names), and built the first time it is asked for.
//
// The frame's own pop-ups, which the sign-in page's window must not compile,
// name their file by `source` instead: it is compiled the first time it is
// built, and get() is all there is to reach it, untyped.
//   component   what to build
//   source      or the file to build (Qt.resolvedUrl("Dialog.qml"))
//   host        the new object's parent (its visual parent too, for items)
//   initialProperties  given to the object as it is built
//   object      the built object, or null
//   get()       the object, built first if need be; null (with a warning)
//               when it cannot be built. What is built is kept: it is stored
//               before anything else is done with it.
QtObject {
    id: lazy

    property Component component: null
    property url source
    property QtObject host: null
    property var initialProperties: ({})
    readonly property var object: lazy._object
    property QtObject _object: null

    function get(): var {
        if (lazy._object === null) {
            let builder = lazy.component
            if (builder === null) {
                builder = Qt.createComponent(lazy.source)
                if (builder.status === Component.Error) {
                    console.warn(builder.errorString())
                    return null
                }
            }
            lazy._object = builder.createObject(lazy.host, lazy.initialProperties)
            if (lazy._object === null)
                console.warn("LazyObject: could not build", builder.url)
        }
        return lazy._object
    }
}
