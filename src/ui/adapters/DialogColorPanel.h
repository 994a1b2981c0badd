#pragma once

#include "platform/ColorPanel.h"

#include <memory>

class QColorDialog;

namespace qb {

// The shared colour panel as one non-modal Qt colour dialog: no buttons, no alpha, the same dialog
// on every platform. It reports every colour change while it is used. The dialog is built when first
// needed, not at start-up.
class DialogColorPanel : public ColorPanel {
    Q_OBJECT
public:
    explicit DialogColorPanel(QObject* parent = nullptr);
    ~DialogColorPanel() override;

    void present(const QColor& color) override;
    QColorDialog& dialog();

private:
    std::unique_ptr<QColorDialog> m_dialog;
};

} // namespace qb
