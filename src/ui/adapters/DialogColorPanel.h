#pragma once

#include "platform/desktop/ColorPanel.h"

#include <QPointer>
#include <memory>
#include <optional>

class QColorDialog;
class QLineEdit;

namespace qb {

// The shared colour panel as one non-modal Qt colour dialog: no buttons, no alpha, the same dialog
// on every platform. It reports every colour change while it is used, dragging included. A value
// still being typed into its hex field is not reported: the dialog already takes "#336" for a colour
// on the way to "#3366cc", so a typed colour goes out once it has six digits, or on Return. The
// dialog is built when first needed, not at start-up.
class DialogColorPanel : public ColorPanel {
    Q_OBJECT
public:
    explicit DialogColorPanel(QObject* parent = nullptr);
    ~DialogColorPanel() override;

    void present(const QColor& color) override;
    QColorDialog& dialog();
    // The dialog's hex field; null when this Qt has none.
    QLineEdit* hexField();

    // An optional "#" and exactly six hex digits.
    static bool isCompleteHexText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportChange(const QColor& color);
    void commitTypedColor();

    std::unique_ptr<QColorDialog> m_dialog;
    QPointer<QLineEdit> m_hexField;
    // A colour the dialog took from a half-typed hex value, until Return commits it.
    std::optional<QColor> m_heldBack;
};

} // namespace qb
