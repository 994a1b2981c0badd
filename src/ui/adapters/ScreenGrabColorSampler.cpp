/*
 * Picks a colour from the screen and reports the outcome through finished(). One sampler grabs the
 * screen under the cursor and has a full-screen window pick from the picture. The other asks a
 * portal picker first and turns to that overlay when the portal reports itself unavailable on the
 * xcb platform. Its flags m_running and m_usingOverlay decide whose finished() is passed on, so a
 * pick ends once.
 */
#include "ui/adapters/ScreenGrabColorSampler.h"

#include "platform/desktop/PortalColorPicker.h"
#include "platform/desktop/SessionBus.h"
#include "ui/UiLogging.h"
#include "ui/adapters/ScreenPickOverlay.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qb {

ScreenGrabColorSampler::~ScreenGrabColorSampler() {
    // The overlay has no parent to delete it and its callback captures this sampler, so it must
    // not outlive it.
    delete m_overlay;
}

void ScreenGrabColorSampler::start(const ScreenPickWording& wording) {
    if (m_overlay) {
        return;
    }
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    // Without a screen the picture is null too, so `screen` is not null past this check.
    if (shot.isNull()) {
        qCWarning(qbUi) << "Colour pick: the screen could not be grabbed";
        finish(std::nullopt);
        return;
    }
    auto* overlay =
        new ScreenPickOverlay(shot, wording, [this](std::optional<QColor> color) { finish(color); });
    m_overlay = overlay;
    overlay->setGeometry(screen->geometry());
    overlay->showFullScreen();
    overlay->activateWindow();
    overlay->grabKeyboard();
}

void ScreenGrabColorSampler::finish(const std::optional<QColor>& color) {
    m_overlay = nullptr; // it closes itself
    Q_EMIT finished(color);
}

DesktopColorSampler::DesktopColorSampler(QObject* parent)
    : ScreenColorSampler(parent)
    , m_overlay(new ScreenGrabColorSampler(this)) {
    connect(m_overlay, &ScreenColorSampler::finished, this, [this](const std::optional<QColor>& color) {
        // Both flags are cleared before the signal, so a slot can start the next pick from it.
        m_usingOverlay = false;
        m_running = false;
        Q_EMIT finished(color);
    });
}

void DesktopColorSampler::start(const ScreenPickWording& wording) {
    if (m_running) {
        return;
    }
    m_running = true;
    m_wording = wording;
    portal().start(wording);
}

ScreenColorSampler& DesktopColorSampler::portal() {
    if (m_portal) {
        return *m_portal;
    }
    // Made on the first pick: connecting to the session bus is no work for the window's start.
    auto* portal = new PortalColorPicker(SessionBus::connection().value_or(QDBusConnection(QString())), this);
    m_portal = portal;
    connect(portal, &PortalColorPicker::unavailable, this, [this] {
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            // Set before the overlay starts, so that a finished() from the portal no longer ends
            // the pick.
            m_usingOverlay = true;
            m_overlay->start(m_wording);
        }
    });
    connect(portal, &ScreenColorSampler::finished, this, [this](const std::optional<QColor>& color) {
        if (m_running && !m_usingOverlay) {
            m_running = false;
            Q_EMIT finished(color);
        }
    });
    return *portal;
}

} // namespace qb
