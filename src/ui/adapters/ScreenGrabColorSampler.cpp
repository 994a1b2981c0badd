#include "ui/adapters/ScreenGrabColorSampler.h"

#include "platform/desktop/PortalColorPicker.h"
#include "platform/desktop/SessionBus.h"
#include "ui/UiLogging.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <functional>

namespace qb {
namespace {

class GrabOverlay : public QWidget {
public:
    GrabOverlay(const QPixmap& shot, std::function<void(std::optional<QColor>)> done)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
        , m_shot(shot)
        , m_image(shot.toImage())
        , m_done(std::move(done)) {
        setAttribute(Qt::WA_DeleteOnClose);
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(rect(), m_shot); }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            answer(std::nullopt);
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            answer(std::nullopt);
            return;
        }
        const qreal ratio = m_shot.devicePixelRatio();
        const QPoint pixel = (event->position() * ratio).toPoint();
        answer(m_image.rect().contains(pixel) ? std::optional(m_image.pixelColor(pixel)) : std::nullopt);
    }
    void closeEvent(QCloseEvent* event) override {
        answer(std::nullopt);
        QWidget::closeEvent(event);
    }

private:
    void answer(const std::optional<QColor>& color) {
        if (auto done = std::exchange(m_done, nullptr)) {
            done(color);
            close();
        }
    }

    QPixmap m_shot;
    QImage m_image;
    std::function<void(std::optional<QColor>)> m_done;
};

} // namespace

ScreenGrabColorSampler::~ScreenGrabColorSampler() {
    delete m_overlay;
}

void ScreenGrabColorSampler::start() {
    if (m_overlay) {
        return;
    }
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    if (shot.isNull()) {
        qCWarning(qbUi) << "Colour pick: the screen could not be grabbed";
        finish(std::nullopt);
        return;
    }
    auto* overlay = new GrabOverlay(shot, [this](std::optional<QColor> color) { finish(color); });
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
        m_usingOverlay = false;
        m_running = false;
        Q_EMIT finished(color);
    });
}

void DesktopColorSampler::start() {
    if (m_running) {
        return;
    }
    m_running = true;
    portal().start();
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
            m_usingOverlay = true;
            m_overlay->start();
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
