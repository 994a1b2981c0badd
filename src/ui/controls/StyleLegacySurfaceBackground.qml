import QtQuick
import Quenterbloom

// The older warm surface behind the Style Studio's editor, action and overview panels: its own
// fill, outline and shadow for "hero", "rail" or "inset".
SurfaceBackground {
    id: legacy
    fill: ({
        hero: ["#FFF9F1", "#F4EADD"],
        rail: ["#FCF3E8", "#F1E5D8"],
        inset: ["#FFF9F2", "#F7EEE2"]
    })[prominence] || ["#FFF9F2", "#F7EEE2"]
    shadowRadius: ({ hero: 18, rail: 12, inset: 10 })[prominence] || 10
    shadowOffset: ({ hero: 9, rail: 5, inset: 4 })[prominence] || 4
    shadowAlpha: 0.12
    outlineColor: Theme.faded("#E2D4C4", 0.86)
    highlightColor: Qt.rgba(1, 1, 1, 0.48)
    prominence: "inset"
}
