#pragma once

#include "platform/desktop/ColorPanel.h"

#include <QList>

namespace qb::test {

// Stands in for the user at the colour panel: records what it was opened with and sends changes.
class FakeColorPanel : public ColorPanel {
public:
    void present(const QColor& color) override { m_presented.append(color); }

    const QList<QColor>& presented() const { return m_presented; }
    void choose(const QColor& color) { Q_EMIT colorChanged(color); }

private:
    QList<QColor> m_presented;
};

} // namespace qb::test
