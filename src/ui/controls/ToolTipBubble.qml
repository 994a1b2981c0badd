import QtQuick
import QtQuick.Controls

// The popup of a HoverToolTip (its Loader is this item's parent), shown over the item the tooltip
// belongs to.
Item {
    id: bubble
    readonly property Item tip: parent
    ToolTip {
        id: toolTip
        objectName: "toolTip"
        parent: bubble.tip ? bubble.tip.target : null
        visible: bubble.tip ? bubble.tip.shown && bubble.tip.text !== "" : false
        delay: bubble.tip ? bubble.tip.delay : 600
        text: bubble.tip ? bubble.tip.text : ""
        // The style's own text item guesses the format; titles from a catalogue are no markup.
        contentItem: Text {
            objectName: "toolTipText"
            textFormat: Text.PlainText
            text: toolTip.text
            font: toolTip.font
            wrapMode: Text.Wrap
            color: toolTip.palette.toolTipText
        }
    }
}
