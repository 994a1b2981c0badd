#pragma once

#include <QTranslator>

namespace qb {

// The Chinese texts Qt's own catalogue leaves out though its widgets show them, such as the type
// column of the file dialog ("Folder"). Answers only those; every other text falls through to the
// next catalogue.
class QtTextSupplement : public QTranslator {
    Q_OBJECT

public:
    explicit QtTextSupplement(QObject* parent = nullptr);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace qb
