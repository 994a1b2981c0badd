#pragma once

#include "platform/desktop/ScreenColorSampler.h"

#include <QDBusConnection>
#include <QString>
#include <QVariantMap>

namespace qb {

// Picks a screen colour through the desktop portal (org.freedesktop.portal.Screenshot.PickColor).
// The portal answers on a Request object with a Response signal; the subscription is made on the
// predicted request path before the call, so an early answer is not missed. A portal that is missing
// or refuses the call ends the pick without a colour and reports `unavailable`.
class PortalColorPicker : public ScreenColorSampler {
    Q_OBJECT
public:
    explicit PortalColorPicker(QDBusConnection bus, QObject* parent = nullptr);

    // The portal shows its own picker, worded by the desktop.
    void start(const ScreenPickWording& wording) override;
    bool isPicking() const { return !m_requestPath.isEmpty(); }

    // The colour in the portal's answer: "color" as three doubles in [0, 1]; absent otherwise.
    static std::optional<QColor> colorFromResults(const QVariantMap& results);

Q_SIGNALS:
    // The portal could not be asked (no service, no Screenshot interface, or the call failed).
    void unavailable();

private Q_SLOTS:
    void handleResponse(uint response, const QVariantMap& results);

private:
    QString requestPathFor(const QString& token) const;
    void subscribe(const QString& path);
    void unsubscribe();
    void finish(const std::optional<QColor>& color);

    QDBusConnection m_bus;
    QString m_requestPath;
    int m_nextToken = 0;
};

} // namespace qb
