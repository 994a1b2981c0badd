#pragma once

#include "model/AppLanguage.h"
#include "model/ColorSwatch.h"

#include <QString>

namespace qb {

// A text of a built-in table in both languages; read in the language in force.
struct BuiltInText {
    const char16_t* chinese;
    const char16_t* english;

    QString in(const AppLanguage& language) const {
        return language.usesChinese() ? QString::fromUtf16(chinese) : QString::fromUtf16(english);
    }
};

// A named colour of a built-in table; its name follows the language, its hex never does.
struct BuiltInSwatch {
    const char16_t* chinese;
    const char16_t* english;
    const char* hex;

    ColorSwatch in(const AppLanguage& language) const {
        return {BuiltInText{chinese, english}.in(language), QString::fromLatin1(hex)};
    }
};

} // namespace qb
