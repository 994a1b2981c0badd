import QtQuick
import Quenterbloom
import Quenterbloom.Native

// Lies over a rounded scrolling panel: a 38 px fade at its bottom, clipped to the panel's corners, with
// a small capsule and a downward chevron. Pure decoration: it takes no clicks or scrolling and is not
// reported to accessibility. Given the panel's `flickable`, it shows only while more lies below. Where
// the flickable ends above the fade (`belowContent`: the panel keeps its foot for the cue), it covers
// nothing; otherwise a control the keyboard brings into sight at the foot stops above it.
Item {
    id: overlay
    property real cornerRadius: 26
    property Flickable flickable: null
    property bool belowContent: false
    readonly property bool moreBelow: !flickable
                                      || (flickable.contentHeight > flickable.height + 1 && !flickable.atYEnd)

    readonly property real fadeHeight: 38
    // The cue's height and the room below it: what the cue covers at the panel's foot.
    readonly property real cueBand: 18 + 8
    readonly property real r: Math.max(0, Math.min(cornerRadius, fadeHeight, width / 2))

    visible: moreBelow
    enabled: false
    onFlickableChanged: FocusReveal.keepClearAtEnd(flickable, belowContent ? 0 : fadeHeight)
    onBelowContentChanged: FocusReveal.keepClearAtEnd(flickable, belowContent ? 0 : fadeHeight)
    Component.onCompleted: FocusReveal.keepClearAtEnd(flickable, belowContent ? 0 : fadeHeight)
    Accessible.ignored: true

    PaintedShape {
        id: fade
        objectName: "scrollHintFade"
        x: 0
        y: overlay.height - overlay.fadeHeight
        width: overlay.width
        height: overlay.fadeHeight
        cornerRadius: overlay.r
        roundsTopCorners: false
        gradient: "vertical"
        fillColors: [Theme.faded(Theme.insetBottom, 0), Theme.faded(Theme.surfaceTop, 0.68),
                     Theme.faded(Theme.insetBottom, 0.92)]
    }
    Item {
        id: cue
        objectName: "scrollHintCue"
        width: 32
        height: 18
        x: (overlay.width - width) / 2
        y: overlay.height - overlay.cueBand
        SoftShadow {
            anchors.fill: parent
            cornerRadius: height / 2
            radius: 5
            offsetY: 2
            color: Theme.faded(Theme.shadow, 0.06)
        }
        OutlinedShape {
            anchors.fill: parent
            capsule: true
            fill: Theme.faded(Theme.surfaceTop, 0.74)
            outline: Theme.faded(Theme.lineSoft, 0.62)
        }
        SymbolText {
            anchors.centerIn: parent
            symbol: "chevron.compact.down"
            font.pixelSize: 16
            color: Theme.faded(Theme.inkSoft, 0.56)
        }
    }
}
