#include "ui/adapters/DialogColorPanel.h"

#include <QColorDialog>
#include <QSignalBlocker>

namespace qb {

DialogColorPanel::DialogColorPanel(QObject* parent)
    : ColorPanel(parent) {}

DialogColorPanel::~DialogColorPanel() = default;

QColorDialog& DialogColorPanel::dialog() {
    if (!m_dialog) {
        m_dialog = std::make_unique<QColorDialog>();
        m_dialog->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
        m_dialog->setModal(false);
        connect(m_dialog.get(), &QColorDialog::currentColorChanged, this, &ColorPanel::colorChanged);
    }
    return *m_dialog;
}

void DialogColorPanel::present(const QColor& color) {
    QColorDialog& panel = dialog();
    {
        // Presetting is not the user's choice: no change goes out.
        const QSignalBlocker blocker(&panel);
        panel.setCurrentColor(color);
    }
    panel.show();
    panel.raise();
    panel.activateWindow();
}

} // namespace qb
