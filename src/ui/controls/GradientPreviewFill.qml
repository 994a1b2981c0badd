import QtQuick
import Quenterbloom.Native

// A quick picture of a gradient filling the item: `configuration` in its stored form, `kind`
// "general", "template" (built-in diffuse cards) or "compact" (small swatches), clipped to
// `cornerRadius`. The caller sizes it.
GradientFillItem {
    kind: "general"
}
