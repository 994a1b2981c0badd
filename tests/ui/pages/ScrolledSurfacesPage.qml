import QtQuick
import QtQuick.Window
import Quenterbloom

// A plain band above a clipping view of panel surfaces, as the header stands above a page: scrolled
// far enough, the first surface lies wholly above the view.
Window {
    required property QtObject appModel
    width: 400
    height: 400
    color: Theme.paperBottom

    Rectangle {
        objectName: "band"
        width: parent.width
        height: 100
        color: "#DDEEFF"
    }
    Flickable {
        objectName: "view"
        x: 50
        y: 120
        width: 300
        height: 200
        clip: true
        contentHeight: 1000

        SurfaceBackground {
            x: 20
            y: 20
            width: 200
            height: 100
            cornerRadius: 24
            prominence: "hero"
        }
        SurfaceBackground {
            x: 20
            y: 140
            width: 200
            height: 60
            prominence: "inset"
        }
    }
}
