#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace qb {

// What the recommended template and palette cards show beside the workbench's own state: the
// section texts and counts, and per template card its colour dots, caption and accent. The section
// texts take the language and the mode as arguments, so a binding that calls one follows both; a
// template card's caption follows through its entry, which is made anew when the language changes.
class RecommendationLook : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // "linear", "diffuse" or "palettes".
    Q_INVOKABLE static QString sectionTitle(bool chinese, const QString& section);
    // The selected category's count over the whole table's, from category chips {count, isSelected}.
    Q_INVOKABLE static QString countText(const QVariantList& categories);
    // The number of all palettes and what a click does while the gradient is or is not in force.
    Q_INVOKABLE static QString paletteCaption(bool chinese, bool gradientActive,
                                              const QVariantList& categories);
    Q_INVOKABLE static QString featuredBadge(bool chinese);
    // A template card from its configuration (stored form): `dots` (colours; a diffuse card shows at
    // most three), `caption` (linear: the direction; diffuse: the badge with the number of colours)
    // and `accent` (the gradient's average colour).
    Q_INVOKABLE static QVariantMap templateCard(QObject* appModel, const QVariantMap& configuration);
    // Whether a template card's caption fits beside its dots (6 apart) in a row that wide; else it
    // goes on a line of its own below them, so it reads whole.
    Q_INVOKABLE static bool captionFitsBesideDots(double rowWidth, double dotsWidth, double captionWidth);
};

} // namespace qb
