import QtQuick

// An image that keeps its picture on screen until the next one has loaded: a new source is loaded
// out of sight and swapped in when ready, so a change never shows an empty frame. Nothing is kept in
// the engine's image cache; the picture not shown is let go.
Item {
    id: steady
    property url source
    property int fillMode: Image.PreserveAspectFit
    // The source whose picture is on screen ("" while none has loaded yet).
    readonly property url shownSource: front.status === Image.Ready ? front.source : ""
    readonly property bool hasPicture: front.status === Image.Ready

    property Image front: first
    readonly property Image back: front === first ? second : first

    function sameSource(a, b) {
        return String(a) === String(b)
    }
    function load() {
        if (String(source) === "") {
            first.source = ""
            second.source = ""
            return
        }
        if (sameSource(front.source, source) && front.status !== Image.Error) {
            back.source = ""
            return
        }
        back.source = source
    }
    function settle(image) {
        if (image !== back || image.status !== Image.Ready || !sameSource(image.source, source))
            return
        const previous = front
        front = image
        previous.source = ""
    }

    onSourceChanged: load()
    Component.onCompleted: load()

    Image {
        id: first
        objectName: "steadyImage.first"
        anchors.fill: parent
        visible: steady.front === first
        fillMode: steady.fillMode
        smooth: true
        cache: false
        onStatusChanged: steady.settle(first)
    }
    Image {
        id: second
        objectName: "steadyImage.second"
        anchors.fill: parent
        visible: steady.front === second
        fillMode: steady.fillMode
        smooth: true
        cache: false
        onStatusChanged: steady.settle(second)
    }
}
