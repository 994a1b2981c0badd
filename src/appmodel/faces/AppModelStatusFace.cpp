/*
 * Hands messages, display times and the window's acknowledgements to the shared status part, which
 * keeps the text, its serial and its kept state.
 */
#include "appmodel/faces/AppModelStatusFace.h"

namespace qb {

void AppModelStatusFace::showStatus(const QString& message) {
    m_parts.status.show(message);
}

void AppModelStatusFace::showStatus(const QString& message, double seconds) {
    m_parts.status.show(message, seconds);
}

void AppModelStatusFace::showStatus(StatusLine::Wording wording) {
    m_parts.status.show(std::move(wording));
}

void AppModelStatusFace::statusShown(int serial) {
    m_parts.status.markShown(serial);
}

void AppModelStatusFace::dismissStatus() {
    m_parts.status.dismiss();
}

} // namespace qb
