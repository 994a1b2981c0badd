import QtQuick
import QtQuick.Controls.Basic
import Quenterbloom

// A scroll bar that shows for as long as its view's content is larger than the view along the bar,
// so a plain mouse can drag it (or click its track) to reach what is out of sight. It follows the view
// it is attached to (view.ScrollBar.horizontal or .vertical); where it stands is up to its parent.
// Assistive tools call it by what it scrolls, in the language shown.
ScrollBar {
    id: bar
    required property Flickable view
    required property string accessibleName

    readonly property bool needed: horizontal ? view.contentWidth > view.width + 0.5
                                              : view.contentHeight > view.height + 0.5

    visible: needed
    policy: needed ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    // Never in the way of the keyboard: the views bring a focused control into sight themselves.
    focusPolicy: Qt.NoFocus
    // Qt reports a scroll bar focusable whatever its focus policy unless told otherwise.
    Accessible.focusable: false
    hoverEnabled: true
    padding: 2
    minimumSize: 0.08
    Accessible.name: accessibleName

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: bar.pressed ? Theme.faded(Theme.inkSoft, 0.78)
                           : bar.hovered ? Theme.faded(Theme.inkSoft, 0.62) : Theme.faded(Theme.inkSoft, 0.44)
    }
    background: Rectangle {
        implicitWidth: 10
        implicitHeight: 10
        radius: 5
        color: Theme.faded(Theme.surfaceTop, bar.hovered || bar.pressed ? 0.72 : 0.5)
        border.width: 1
        border.color: Theme.faded(Theme.lineStrong, 0.36)
    }

    Component.onCompleted: {
        if (horizontal)
            view.ScrollBar.horizontal = bar
        else
            view.ScrollBar.vertical = bar
    }
}
