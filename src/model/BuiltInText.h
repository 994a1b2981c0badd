#pragma once

#include "model/AppLanguage.h"
#include "model/ColorSwatch.h"

#include <QString>

namespace qb {

// A text of a built-in table in both languages; read in the language in force.
struct BuiltInText {
    const char16_t* chinese;
    const char16_t* english;

    QString in(bool inChinese) const {
        return inChinese ? QString::fromUtf16(chinese) : QString::fromUtf16(english);
    }
    QString in(const AppLanguage& language) const { return in(language.usesChinese()); }
};

// A named colour of a built-in table; its name follows the language, its hex never does.
struct BuiltInSwatch {
    const char16_t* chinese;
    const char16_t* english;
    const char* hex;

    ColorSwatch in(bool inChinese) const {
        return {BuiltInText{chinese, english}.in(inChinese), QString::fromLatin1(hex)};
    }
    ColorSwatch in(const AppLanguage& language) const { return in(language.usesChinese()); }
};

} // namespace qb
