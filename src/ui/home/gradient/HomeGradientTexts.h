#pragma once

#include <QString>
#include <QVariantMap>

namespace qb {
class AppLanguage;
}

// The texts of the home gradient workbench in the language in force.
namespace qb::homegradienttexts {

// The slot, slot group and swap titles are lineargradienttemplates' (model/LinearGradientTemplates.h).

// A stop chip without a slot title: "Left"/"Right" for two stops, else "Bloom n".
QString fallbackChipTitle(const AppLanguage& language, int index, int count);
QString bloomTitle(const AppLanguage& language, int index);
QString replaceHint(const AppLanguage& language, const QString& activeTitle);
// A fraction as a whole percentage, halves away from zero: 0.625 gives "63%".
QString percentText(double fraction);
// The fixed texts of the card, keyed by their use.
QVariantMap fixedTexts(const AppLanguage& language);

} // namespace qb::homegradienttexts
