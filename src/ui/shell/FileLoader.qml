import QtQuick

// A Loader that reads its QML file only while `shown` and lets the item go when it is not: start-up
// then compiles none of the dialogs it names. `properties` may hold Qt.binding() values.
Loader {
    id: loader
    property bool shown: false
    property string file
    property var properties: ({})

    onShownChanged: reload()
    onFileChanged: reload()
    Component.onCompleted: reload()

    function reload() {
        if (shown && file !== "")
            setSource(Qt.resolvedUrl(file), properties)
        else
            source = ""
    }
}
