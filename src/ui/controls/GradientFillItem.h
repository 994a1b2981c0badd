#pragma once

#include "model/HomeGradientConfiguration.h"

#include <QQuickPaintedItem>
#include <QVariantMap>
#include <optional>

namespace qb {

// Paints a gradient fill (see gradientfills) over the whole item. `configuration` is the gradient in
// its stored JSON form; one that does not read paints nothing. `kind` is "general", "template" or
// "compact"; `cornerRadius` clips to a rounded rectangle (half the side for a circle).
class GradientFillItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(
        QVariantMap configuration READ configuration WRITE setConfiguration NOTIFY configurationChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
public:
    explicit GradientFillItem(QQuickItem* parent = nullptr);

    QVariantMap configuration() const { return m_configuration; }
    void setConfiguration(const QVariantMap& configuration);
    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void configurationChanged();
    void kindChanged();
    void cornerRadiusChanged();

private:
    QVariantMap m_configuration;
    std::optional<HomeGradientConfiguration> m_gradient;
    QString m_kind = QStringLiteral("general");
    double m_cornerRadius = 0;
};

} // namespace qb
