#include "appmodel/AppModel.h"

// The eyedropper and the colour panel, forwarded to ColorTools. QML passes -1 for "no gradient stop".

namespace qb {
namespace {

std::optional<int> stopFrom(int index) {
    return index >= 0 ? std::optional(index) : std::nullopt;
}

} // namespace

void AppModel::openColorPanel(int stopIndex) {
    m_parts.colorTools.openColorPanel(stopFrom(stopIndex));
}

void AppModel::sampleScreenColor(int stopIndex) {
    m_parts.colorTools.sampleScreenColor(stopFrom(stopIndex));
}

void AppModel::saveCurrentSwatch() {
    m_parts.colorTools.saveCurrentSwatch();
}

} // namespace qb
