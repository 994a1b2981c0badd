/*
 * Runs one colour pick as an asynchronous exchange over D-Bus, with m_requestPath as its main
 * state: a path that is set means a pick is running and names the Request object being listened
 * to. start() sets it through subscribe() and sends PickColor; the reply to that call only settles
 * the path, and the colour comes later in handleResponse(). Success, cancel and failure all end in
 * finish(), which clears the path before it emits, so a slot on finished can start the next pick.
 */
#include "platform/desktop/PortalColorPicker.h"

#include "platform/PlatformLogging.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <algorithm>
#include <cmath>

namespace qb {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// NaN would pass through std::clamp, so a value that is not finite becomes 0 first: 1.2 gives 1.0,
// infinity gives 0.0.
double unitComponent(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

} // namespace

PortalColorPicker::PortalColorPicker(QDBusConnection bus, QObject* parent)
    : ScreenColorSampler(parent)
    , m_bus(std::move(bus)) {}

QString PortalColorPicker::requestPathFor(const QString& token) const {
    // The portal names the request after the caller's unique name, without ':' and with '.' as '_'.
    QString sender = m_bus.baseService();
    // A unique name of ":1.42" becomes "1_42", so the first pick waits on
    // "/org/freedesktop/portal/desktop/request/1_42/quenterbloom_pick1".
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

void PortalColorPicker::subscribe(const QString& path) {
    m_requestPath = path;
    m_bus.connect(kService, path, kRequestInterface, QStringLiteral("Response"), this,
                  SLOT(handleResponse(uint, QVariantMap)));
}

void PortalColorPicker::unsubscribe() {
    // With no path set there is no subscription, so finish() can call this even for a pick that
    // never got as far as subscribing.
    if (!m_requestPath.isEmpty()) {
        m_bus.disconnect(kService, m_requestPath, kRequestInterface, QStringLiteral("Response"), this,
                         SLOT(handleResponse(uint, QVariantMap)));
        m_requestPath.clear();
    }
}

void PortalColorPicker::start(const ScreenPickWording& /*wording*/) {
    if (isPicking()) {
        return; // one pick at a time; the running one still answers
    }
    if (!m_bus.isConnected()) {
        qCWarning(qbPlatform) << "Colour pick: no session bus";
        // `unavailable` goes out before `finished`. Both are emitted inside start() here, so a
        // caller has to connect before it starts the pick.
        Q_EMIT unavailable();
        finish(std::nullopt);
        return;
    }
    // The counter gives each pick a path of its own, so a late Response to an earlier pick cannot
    // be taken for this one's.
    const QString token = QStringLiteral("quenterbloom_pick%1").arg(++m_nextToken);
    subscribe(requestPathFor(token));

    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
    // The portal ends the request path with handle_token, so it has to be the token subscribe()
    // was given.
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // Kept to recognise this pick when the reply comes: a Response may have ended it by then and
    // another may have started.
    const QString expectedPath = m_requestPath;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, expectedPath] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            qCWarning(qbPlatform) << "Colour pick: the portal call failed:" << reply.error().name()
                                  << reply.error().message();
            if (m_requestPath == expectedPath) {
                Q_EMIT unavailable();
                finish(std::nullopt);
            }
            return;
        }
        // An older portal may answer on another path than the one predicted.
        const QString path = reply.value().path();
        // Only a pick still waiting moves to the other path. Subscribing for one that has ended
        // would make isPicking() true again with no answer to come.
        if (m_requestPath == expectedPath && path != expectedPath) {
            unsubscribe();
            subscribe(path);
        }
    });
}

void PortalColorPicker::handleResponse(uint response, const QVariantMap& results) {
    if (!isPicking()) {
        return;
    }
    // 0 is success, 1 the user cancelled, 2 any other end.
    finish(response == 0 ? colorFromResults(results) : std::nullopt);
}

void PortalColorPicker::finish(const std::optional<QColor>& color) {
    unsubscribe();
    Q_EMIT finished(color);
}

std::optional<QColor> PortalColorPicker::colorFromResults(const QVariantMap& results) {
    const QVariant value = results.value(QStringLiteral("color"));
    // Qt leaves a D-Bus structure it has no registered type for as a QDBusArgument. A missing
    // "color" gives an invalid variant and stops here too.
    if (!value.canConvert<QDBusArgument>()) {
        return std::nullopt;
    }
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::StructureType) {
        return std::nullopt;
    }
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return QColor::fromRgbF(static_cast<float>(unitComponent(red)), static_cast<float>(unitComponent(green)),
                            static_cast<float>(unitComponent(blue)));
}

} // namespace qb
