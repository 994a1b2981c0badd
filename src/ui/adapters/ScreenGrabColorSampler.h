#pragma once

#include "platform/desktop/ScreenColorSampler.h"

#include <QPointer>

class QWidget;

namespace qb {

// The pick where no portal answers, on X11: a full-screen picture of the screen under the cursor;
// a click picks the pixel under it, Esc or a right click cancels.
class ScreenGrabColorSampler : public ScreenColorSampler {
    Q_OBJECT
public:
    using ScreenColorSampler::ScreenColorSampler;
    ~ScreenGrabColorSampler() override;

    void start() override;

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

    void start() override;

private:
    ScreenColorSampler& portal();

    ScreenColorSampler* m_portal = nullptr;
    ScreenGrabColorSampler* m_overlay = nullptr;
    bool m_running = false;
    bool m_usingOverlay = false;
};

} // namespace qb
