#include "ui/controls/Symbols.h"

#include <QHash>

namespace qb {

QString Symbols::glyph(const QString& name) {
    static const QHash<QString, char16_t> kGlyphs{
        {QStringLiteral("square.grid.2x2"), 0xe9b0},                    // grid_view
        {QStringLiteral("paintbrush.pointed"), 0xe3ae},                 // brush
        {QStringLiteral("photo.stack"), 0xe413},                        // photo_library
        {QStringLiteral("star"), 0xe83a},                               // star_border
        {QStringLiteral("star.fill"), 0xe838},                          // star
        {QStringLiteral("chevron.left"), 0xe5cb},                       // chevron_left
        {QStringLiteral("person.crop.circle"), 0xe853},                 // account_circle
        {QStringLiteral("person.crop.circle.badge.checkmark"), 0xe174}, // how_to_reg
        {QStringLiteral("ellipsis.circle"), 0xe5d3},                    // more_horiz
        {QStringLiteral("arrow.down.circle"), 0xf090},                  // download_for_offline
        {QStringLiteral("info.circle"), 0xe88e},                        // info
    };
    const auto found = kGlyphs.constFind(name);
    return found == kGlyphs.cend() ? QString() : QString(QChar(*found));
}

} // namespace qb
