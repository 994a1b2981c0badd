#include "ui/shell/WindowPlacement.h"

#include "platform/settings/UserDefaults.h"
#include "ui/shell/WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QWindow>

namespace qb {

namespace {

const QString kPlacementKey = QStringLiteral("Quenterbloom.windowPlacement.v1");
// Long enough that a drag or a resize is one write, short enough that little is lost to a crash.
constexpr int kSaveDelayMs = 800;

bool positionsAreHonoured() {
    // Wayland gives windows no global position, and ignores one asked for.
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

// The window manager's frame is known only once it has framed the window. Until then, room for a
// frame as large as common desktops draw; the window is fitted again once the frame is known.
constexpr QMargins kFrameAllowance(4, 36, 4, 8);

QList<QRect> screensQtKnows(const QWindow& window) {
    QList<QRect> areas;
    QScreen* own = window.screen();
    if (own) {
        areas << own->availableGeometry();
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != own) {
            areas << screen->availableGeometry();
        }
    }
    return areas;
}

bool isNormal(const QWindow& window) {
    return !(window.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

} // namespace

WindowPlacement::WindowPlacement(UserDefaults& defaults, ScreenAreas screens, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_screens(screens ? std::move(screens) : ScreenAreas(screensQtKnows)) {
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &WindowPlacement::save);
}

std::optional<WindowPlacement::Placement> WindowPlacement::kept() const {
    const auto text = m_defaults.string(kPlacementKey);
    if (!text) {
        return std::nullopt;
    }
    const QJsonObject object = QJsonDocument::fromJson(text->toUtf8()).object();
    const QSize size(object.value(QStringLiteral("width")).toInt(),
                     object.value(QStringLiteral("height")).toInt());
    if (size.width() <= 0 || size.height() <= 0) {
        return std::nullopt;
    }
    Placement placement{size, std::nullopt, object.value(QStringLiteral("maximized")).toBool()};
    if (object.contains(QStringLiteral("x")) && object.contains(QStringLiteral("y"))) {
        placement.position =
            QPoint(object.value(QStringLiteral("x")).toInt(), object.value(QStringLiteral("y")).toInt());
    }
    return placement;
}

void WindowPlacement::showAsLeft(QWindow& window) {
    m_window = &window;
    const auto placement = kept();
    m_wanted = {window.size(), window.minimumSize(),
                placement ? std::optional(placement->size) : std::nullopt,
                placement && positionsAreHonoured() ? placement->position : std::nullopt};
    fitToScreen(kFrameAllowance);
    m_normalGeometry = window.geometry();
    window.installEventFilter(this);
    if (placement && placement->maximized) {
        window.showMaximized();
    } else {
        window.show();
    }
    follow();
}

void WindowPlacement::fitToScreen(const QMargins& frame) {
    QWindow& window = *m_window;
    const windowfit::Fitted fitted = windowfit::fit(m_wanted, m_screens(window), frame);
    window.setMinimumSize(fitted.minimumSize);
    if (positionsAreHonoured()) {
        if (window.geometry() != fitted.geometry) {
            window.setGeometry(fitted.geometry);
        }
    } else {
        window.resize(fitted.geometry.size());
    }
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
        m_window->removeEventFilter(this);
        // Framed now: fitted again with the frame it has (a maximised window is the window manager's
        // to fit).
        if (isNormal(*m_window)) {
            fitToScreen(m_window->frameMargins());
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::follow() {
    QWindow* window = m_window;
    const auto changed = [this] { m_saveTimer.start(); };
    for (auto signal :
         {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged}) {
        connect(window, signal, this, changed);
    }
    connect(window, &QWindow::windowStateChanged, this, changed);
}

void WindowPlacement::save() {
    m_saveTimer.stop();
    // A minimised window keeps what was kept before it was minimised.
    if (!m_window || (m_window->windowStates() & Qt::WindowMinimized)) {
        return;
    }
    if (isNormal(*m_window)) {
        m_normalGeometry = m_window->geometry();
    }
    if (!m_normalGeometry.isValid()) {
        return;
    }
    QJsonObject object{{QStringLiteral("width"), m_normalGeometry.width()},
                       {QStringLiteral("height"), m_normalGeometry.height()},
                       {QStringLiteral("maximized"), bool(m_window->windowStates() & Qt::WindowMaximized)}};
    if (positionsAreHonoured()) {
        object.insert(QStringLiteral("x"), m_normalGeometry.x());
        object.insert(QStringLiteral("y"), m_normalGeometry.y());
    }
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (m_defaults.string(kPlacementKey) != text) {
        m_defaults.setString(kPlacementKey, text);
    }
}

} // namespace qb
