import QtQuick
import Quenterbloom

// The feedback line under the form: the message in the tone's colour on a faint box of that colour.
Item {
    id: feedback
    property string message
    property string tone: "neutral"
    property string symbol
    readonly property color toneColor: ({
        neutral: Theme.champagne,
        success: Theme.systemGreen,
        error: Theme.systemRed
    })[tone] ?? Theme.champagne

    height: Math.max(text.implicitHeight, icon.implicitHeight) + 20

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 14
        fill: Theme.faded(feedback.toneColor, 0.08)
        outline: Theme.faded(feedback.toneColor, 0.12)
    }
    SymbolText {
        id: icon
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        symbol: feedback.symbol
        font.pixelSize: 15
        color: feedback.toneColor
    }
    Text {
        id: text
        objectName: "accountFeedbackText"
        // Read out too: it may be all the dialog has to say (no account server).
        Accessible.role: Accessible.StaticText
        Accessible.name: feedback.message
        Accessible.ignored: !visible
        x: icon.x + icon.width + 9
        width: parent.width - x - 12
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        text: feedback.message
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 13 // the design's 12.5, rounded: pixel sizes are whole
        font.weight: Font.Medium
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.ceil(font.pixelSize * 1.25) + 2
        color: feedback.toneColor
    }
}
