#pragma once

#include "platform/desktop/ScreenColorSampler.h"

namespace qb::test {

// Stands in for the user picking a colour on screen: counts started picks, then picks or cancels.
class FakeScreenColorSampler : public ScreenColorSampler {
public:
    void start(const ScreenPickWording& wording) override {
        ++m_starts;
        m_wording = wording;
    }

    int starts() const { return m_starts; }
    const ScreenPickWording& wording() const { return m_wording; }
    void pick(const QColor& color) { Q_EMIT finished(color); }
    void cancel() { Q_EMIT finished(std::nullopt); }

private:
    int m_starts = 0;
    ScreenPickWording m_wording;
};

} // namespace qb::test
