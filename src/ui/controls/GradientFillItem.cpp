/*
 * Reads the stored gradient once when the configuration is set and keeps the parsed form, so that
 * painting need not parse again. Each setter ignores an equal value, and otherwise asks for a
 * repaint and then signals the change.
 */
#include "ui/controls/GradientFillItem.h"

#include "ui/UiLogging.h"
#include "ui/controls/GradientFillPainter.h"

#include <QJsonObject>

namespace qb {

GradientFillItem::GradientFillItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void GradientFillItem::setConfiguration(const QVariantMap& configuration) {
    if (configuration == m_configuration) {
        return;
    }
    m_configuration = configuration;
    m_gradient = HomeGradientConfiguration::fromJson(QJsonObject::fromVariantMap(configuration));
    // An empty map means no gradient and is not worth a warning.
    if (!m_gradient && !configuration.isEmpty()) {
        qCWarning(qbUi) << "gradient fill: configuration does not read";
    }
    update();
    Q_EMIT configurationChanged();
}

void GradientFillItem::setKind(const QString& kind) {
    if (kind == m_kind) {
        return;
    }
    m_kind = kind;
    update();
    Q_EMIT kindChanged();
}

void GradientFillItem::setCornerRadius(double radius) {
    if (radius == m_cornerRadius) {
        return;
    }
    m_cornerRadius = radius;
    update();
    Q_EMIT cornerRadiusChanged();
}

void GradientFillItem::paint(QPainter* painter) {
    // The name is looked up at paint time, so an unknown kind is stored as given and simply draws
    // nothing.
    const auto kind = gradientfills::fillKindNamed(m_kind);
    if (!m_gradient || !kind) {
        return;
    }
    gradientfills::paint(*painter, QRectF(0, 0, width(), height()), *m_gradient, *kind, m_cornerRadius);
}

} // namespace qb
