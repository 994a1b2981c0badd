#include "ui/adapters/DialogColorPanel.h"

#include <QColorDialog>
#include <QSignalBlocker>

namespace qb {

DialogColorPanel::DialogColorPanel(QObject* parent)
    : ColorPanel(parent)
    , m_dialog(std::make_unique<QColorDialog>()) {
    m_dialog->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    m_dialog->setModal(false);
    connect(m_dialog.get(), &QColorDialog::currentColorChanged, this, &ColorPanel::colorChanged);
}

DialogColorPanel::~DialogColorPanel() = default;

void DialogColorPanel::present(const QColor& color) {
    {
        // Presetting is not the user's choice: no change goes out.
        const QSignalBlocker blocker(m_dialog.get());
        m_dialog->setCurrentColor(color);
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

} // namespace qb
