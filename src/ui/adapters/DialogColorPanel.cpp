#include "ui/adapters/DialogColorPanel.h"

#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace qb {

namespace {

// The spin boxes carry line edits of their own; the hex field is the one outside them.
QLineEdit* findHexField(QColorDialog& dialog) {
    for (auto* edit : dialog.findChildren<QLineEdit*>()) {
        if (!qobject_cast<QAbstractSpinBox*>(edit->parent())) {
            return edit;
        }
    }
    return nullptr;
}

} // namespace

DialogColorPanel::DialogColorPanel(QObject* parent)
    : ColorPanel(parent) {}

DialogColorPanel::~DialogColorPanel() = default;

bool DialogColorPanel::isCompleteHexText(const QString& text) {
    static const QRegularExpression kSixDigits(QStringLiteral("^#?[0-9A-Fa-f]{6}$"));
    return kSixDigits.match(text.trimmed()).hasMatch();
}

QColorDialog& DialogColorPanel::dialog() {
    if (!m_dialog) {
        m_dialog = std::make_unique<QColorDialog>();
        m_dialog->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
        m_dialog->setModal(false);
        // Qt words the labels anew on a change of language but sets the title only once.
        m_dialog->installEventFilter(this);
        connect(m_dialog.get(), &QColorDialog::currentColorChanged, this, &DialogColorPanel::reportChange);
        m_hexField = findHexField(*m_dialog);
        if (m_hexField) {
            connect(m_hexField, &QLineEdit::returnPressed, this, &DialogColorPanel::commitTypedColor);
        }
    }
    return *m_dialog;
}

bool DialogColorPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_dialog.get() && event->type() == QEvent::LanguageChange) {
        m_dialog->setWindowTitle(QColorDialog::tr("Select Color"));
    }
    return ColorPanel::eventFilter(watched, event);
}

QLineEdit* DialogColorPanel::hexField() {
    dialog();
    return m_hexField;
}

void DialogColorPanel::reportChange(const QColor& color) {
    // Every change but typing rewrites the field with the full six-digit name first.
    if (m_hexField && !isCompleteHexText(m_hexField->text())) {
        m_heldBack = color;
        return;
    }
    m_heldBack.reset();
    Q_EMIT colorChanged(color);
}

void DialogColorPanel::commitTypedColor() {
    if (const auto color = std::exchange(m_heldBack, std::nullopt)) {
        Q_EMIT colorChanged(*color);
    }
}

void DialogColorPanel::present(const QColor& color) {
    QColorDialog& panel = dialog();
    {
        // Presetting is not the user's choice: no change goes out.
        const QSignalBlocker blocker(&panel);
        panel.setCurrentColor(color);
    }
    m_heldBack.reset();
    panel.show();
    panel.raise();
    panel.activateWindow();
}

} // namespace qb
