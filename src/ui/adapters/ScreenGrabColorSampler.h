#pragma once

#include "platform/desktop/ScreenColorSampler.h"

#include <QPointer>

class QWidget;

namespace qb {

// The pick where no portal answers, on X11: the screen under the cursor, shown full screen to pick
// from by pointer or keyboard.
class ScreenGrabColorSampler : public ScreenColorSampler {
    Q_OBJECT
public:
    using ScreenColorSampler::ScreenColorSampler;
    ~ScreenGrabColorSampler() override;

    void start(const ScreenPickWording& wording) override;

private:
    void finish(const std::optional<QColor>& color);

    QPointer<QWidget> m_overlay;
};

// Asks the desktop portal first; when it cannot be asked, the grab overlay on X11, otherwise the pick
// ends cancelled.
class DesktopColorSampler : public ScreenColorSampler {
    Q_OBJECT
public:
    explicit DesktopColorSampler(QObject* parent = nullptr);

    void start(const ScreenPickWording& wording) override;

private:
    ScreenColorSampler& portal();

    ScreenColorSampler* m_portal = nullptr;
    ScreenGrabColorSampler* m_overlay = nullptr;
    bool m_running = false;
    bool m_usingOverlay = false;
    ScreenPickWording m_wording;
};

} // namespace qb
