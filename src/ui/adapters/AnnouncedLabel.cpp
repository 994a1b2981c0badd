#include "ui/adapters/AnnouncedLabel.h"

#include <QAccessibleWidget>

namespace qb {
namespace {

class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(AnnouncedLabel* label)
        : QAccessibleWidget(label, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<const QLabel*>(widget())->text()
                                         : QAccessibleWidget::text(kind);
    }
};

} // namespace

AnnouncedLabel::AnnouncedLabel(QWidget* parent)
    : QLabel(parent) {
    m_renewal.setSingleShot(true);
    m_renewal.setInterval(kRestMs);
    connect(&m_renewal, &QTimer::timeout, this, &AnnouncedLabel::renew);
}

void AnnouncedLabel::announce(const QString& text) {
    if (text == this->text()) {
        return;
    }
    setText(text);
    if (text.isEmpty()) {
        // No alert with no words.
        m_renewal.stop();
        hide();
    } else {
        m_renewal.start();
    }
}

void AnnouncedLabel::renew() {
    // Screen readers announce an alert as it comes into sight: out and back in, in one turn of the
    // event loop, so nothing flickers.
    hide();
    show();
}

QAccessibleInterface* AnnouncedLabel::accessibleFor(const QString& className, QObject* object) {
    auto* label = qobject_cast<AnnouncedLabel*>(object);
    return label && className == QLatin1String(staticMetaObject.className()) ? new AlertAccessible(label)
                                                                             : nullptr;
}

} // namespace qb
