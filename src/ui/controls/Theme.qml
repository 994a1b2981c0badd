pragma Singleton
import QtQuick

// The shared look: every colour, font size and surface value the interface draws with.
QtObject {
    readonly property color paperTop: "#F8EFE8"
    readonly property color paperBottom: "#DED1C6"
    readonly property color surfaceTop: "#FCF7F1"
    readonly property color surfaceBottom: "#E9DCD1"
    readonly property color insetTop: "#FFF8F2"
    readonly property color insetBottom: "#EEE1D7"
    readonly property color railTop: "#F8EFE8"
    readonly property color railBottom: "#E4D8CF"
    readonly property color ink: "#2F2926"
    readonly property color inkSoft: "#6E5A61"
    readonly property color blush: "#B67A94"
    readonly property color blushSoft: Qt.rgba(0xEA / 255, 0xD4 / 255, 0xDC / 255, 0.9)
    readonly property color champagne: "#B89E78"
    readonly property color champagneSoft: Qt.rgba(0xE8 / 255, 0xDD / 255, 0xCA / 255, 0.9)
    readonly property color mist: "#E5D9D0"
    readonly property color line: "#D6C8C0"
    readonly property color lineSoft: Qt.rgba(1, 1, 1, 0.64)
    readonly property color lineStrong: "#CDBBB4"
    readonly property color innerHighlight: Qt.rgba(1, 1, 1, 0.34)
    readonly property color veil: Qt.rgba(1, 1, 1, 0.18)
    readonly property color veilStrong: Qt.rgba(1, 1, 1, 0.32)
    readonly property color stageTop: "#F8EFE8"
    readonly property color stageBottom: "#E4D8CF"
    readonly property color ctaTop: "#E8D2C9"
    readonly property color ctaInk: "#2F2926"
    readonly property color shadowBase: "#6E5A61"
    readonly property color shadow: Qt.rgba(0x6E / 255, 0x5A / 255, 0x61 / 255, 0.12)

    // The keyboard focus ring, drawn just outside the focused control.
    readonly property color focusRing: "#9A5674"
    readonly property real focusRingWidth: 2
    readonly property real focusRingGap: 2

    readonly property color systemRed: "#FF3B30"
    readonly property color systemYellow: "#FFCC00"
    readonly property color systemGreen: "#28CD41"

    // A theme colour with a further opacity, as the design writes "colour at opacity x".
    function faded(base, opacity) {
        return Qt.rgba(base.r, base.g, base.b, base.a * opacity)
    }

    // Sizes are pixels at scale 1, the design's points.
    readonly property string fontFamily: "Inter"
    readonly property string symbolFontFamily: "Material Icons"
    readonly property QtObject typography: QtObject {
        readonly property font overline: Qt.font({ family: "Inter", pixelSize: 10, weight: Font.Medium })
        // Drawn in capitals; the text keeps its own case, which is what a screen reader reads.
        readonly property font overlineCaps: Qt.font({ family: "Inter", pixelSize: 10, weight: Font.Medium,
                                                       capitalization: Font.AllUppercase })
        readonly property font appTitle: Qt.font({ family: "Inter", pixelSize: 19, weight: Font.DemiBold })
        readonly property font heroTitle: Qt.font({ family: "Inter", pixelSize: 25, weight: Font.DemiBold })
        readonly property font pageTitle: Qt.font({ family: "Inter", pixelSize: 27, weight: Font.DemiBold })
        readonly property font panelTitle: Qt.font({ family: "Inter", pixelSize: 20, weight: Font.DemiBold })
        readonly property font sectionTitle: Qt.font({ family: "Inter", pixelSize: 16, weight: Font.Medium })
        readonly property font cardTitle: Qt.font({ family: "Inter", pixelSize: 14, weight: Font.Medium })
        readonly property font body: Qt.font({ family: "Inter", pixelSize: 13, weight: Font.Normal })
        readonly property font detail: Qt.font({ family: "Inter", pixelSize: 12, weight: Font.Normal })
    }
}
