#pragma once

#include <QString>

namespace qb::themegen {

// The English title of a shipped icon, made from its artwork name: "pink-heart" gives "Pink Heart",
// "face-with-tears-of-joy" "Face With Tears of Joy", "womans-hat" "Woman's Hat".
QString englishIconTitle(const QString& emojiName);

} // namespace qb::themegen
