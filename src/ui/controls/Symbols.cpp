/*
 * Turns the interface's symbol names into single characters of an icon font. All lookups go
 * through one constant hash, which is built on first use and only read after that. glyph() gives
 * the text to draw and logs a warning for a name it does not find, contains() answers the same
 * question silently, and names() lists the keys in sorted order. The characters mean something
 * only when drawn in the font that fontFamily() names.
 */
#include "ui/controls/Symbols.h"

#include "ui/UiLogging.h"

#include <QHash>

namespace qb {
namespace {

// Design symbol name -> Material Icons code point (the icon's own name in the comment).
const QHash<QString, char16_t>& glyphTable() {
    // Built once, on the first call; C++ guards the initialisation of a local static against
    // concurrent first calls, and nothing changes the table afterwards. Each name must appear
    // once, since a later entry with the same key would silently replace the earlier one. Glyphs
    // may repeat: "arrow.right.circle" and "arrow.right.circle.fill" both give 0xeaaa,
    // "paintpalette" and "swatchpalette" both 0xe40a, so a glyph cannot be traced back to one
    // name. A char16_t holds code points up to 0xffff, which is what lets glyph() make do with one
    // QChar.
    static const QHash<QString, char16_t> kGlyphs{
        {QStringLiteral("arrow.clockwise"), 0xe5d5},                         // refresh
        {QStringLiteral("arrow.clockwise.circle.fill"), 0xe863},             // autorenew
        {QStringLiteral("arrow.counterclockwise"), 0xf053},                  // restart_alt
        {QStringLiteral("arrow.down.circle"), 0xf181},                       // arrow_circle_down
        {QStringLiteral("arrow.down.circle.fill"), 0xf000},                  // download_for_offline
        {QStringLiteral("arrow.left.arrow.right"), 0xe8d4},                  // swap_horiz
        {QStringLiteral("arrow.right"), 0xe5c8},                             // arrow_forward
        {QStringLiteral("arrow.right.circle"), 0xeaaa},                      // arrow_circle_right
        {QStringLiteral("arrow.right.circle.fill"), 0xeaaa},                 // arrow_circle_right
        {QStringLiteral("arrow.triangle.2.circlepath"), 0xe627},             // sync
        {QStringLiteral("arrow.triangle.2.circlepath.circle.fill"), 0xe86a}, // cached
        {QStringLiteral("arrow.turn.down.right"), 0xe5da},                   // subdirectory_arrow_right
        {QStringLiteral("arrow.up.left.and.arrow.down.right"), 0xf1ce},      // open_in_full
        {QStringLiteral("arrow.uturn.backward"), 0xe166},                    // undo
        {QStringLiteral("arrow.uturn.backward.circle"), 0xe9d8},             // replay_circle_filled
        {QStringLiteral("arrow.uturn.forward"), 0xe15a},                     // redo
        {QStringLiteral("bell.badge"), 0xe7f7},                              // notifications_active
        {QStringLiteral("camera.filters"), 0xe3e3},                          // filter_vintage
        {QStringLiteral("checkmark"), 0xe5ca},                               // check
        {QStringLiteral("checkmark.circle"), 0xe92d},                        // check_circle_outline
        {QStringLiteral("checkmark.circle.fill"), 0xe86c},                   // check_circle
        {QStringLiteral("checkmark.seal"), 0xef76},                          // verified
        {QStringLiteral("checkmark.shield"), 0xe8e8},                        // verified_user
        {QStringLiteral("chevron.compact.down"), 0xe313},                    // keyboard_arrow_down
        {QStringLiteral("chevron.down"), 0xe5cf},                            // expand_more
        {QStringLiteral("chevron.left"), 0xe5cb},                            // chevron_left
        {QStringLiteral("chevron.right"), 0xe5cc},                           // chevron_right
        {QStringLiteral("chevron.up"), 0xe5ce},                              // expand_less
        {QStringLiteral("circle.lefthalf.filled"), 0xeb37},                  // contrast
        {QStringLiteral("creditcard.fill"), 0xe870},                         // credit_card
        {QStringLiteral("drop.fill"), 0xe798},                               // water_drop
        {QStringLiteral("ellipsis.circle"), 0xe5d3},                         // more_horiz
        {QStringLiteral("envelope"), 0xe0be},                                // email
        {QStringLiteral("envelope.badge"), 0xf18a},                          // mark_email_unread
        {QStringLiteral("exclamationmark.triangle.fill"), 0xe002},           // warning
        {QStringLiteral("eye"), 0xe8f4},                                     // visibility
        {QStringLiteral("eye.slash"), 0xe8f5},                               // visibility_off
        {QStringLiteral("eyedropper.halffull"), 0xe3b8},                     // colorize
        {QStringLiteral("folder"), 0xe2c7},                                  // folder
        {QStringLiteral("folder.badge.plus"), 0xe2cc},                       // create_new_folder
        {QStringLiteral("globe"), 0xe894},                                   // language
        {QStringLiteral("globe.asia.australia.fill"), 0xe80b},               // public
        {QStringLiteral("hand.point.up.left.fill"), 0xebb9},                 // pan_tool_alt
        {QStringLiteral("hand.tap"), 0xe913},                                // touch_app
        {QStringLiteral("heart"), 0xe87e},                                   // favorite_border
        {QStringLiteral("heart.fill"), 0xe87d},                              // favorite
        {QStringLiteral("info.circle"), 0xe88e},                             // info
        {QStringLiteral("lock"), 0xe897},                                    // lock
        {QStringLiteral("lock.rotation"), 0xeade},                           // lock_reset
        {QStringLiteral("number"), 0xeac7},                                  // numbers
        {QStringLiteral("paintbrush.pointed"), 0xe3ae},                      // brush
        {QStringLiteral("paintpalette"), 0xe40a},                            // palette
        {QStringLiteral("paperplane"), 0xe163},                              // send
        {QStringLiteral("person.crop.circle"), 0xe853},                      // account_circle
        {QStringLiteral("person.crop.circle.badge.checkmark"), 0xe174},      // how_to_reg
        {QStringLiteral("person.crop.circle.fill"), 0xe853},                 // account_circle
        {QStringLiteral("person.text.rectangle"), 0xea67},                   // badge
        {QStringLiteral("photo"), 0xe3f4},                                   // image
        {QStringLiteral("photo.on.rectangle"), 0xe3b6},                      // collections
        {QStringLiteral("photo.stack"), 0xe413},                             // photo_library
        {QStringLiteral("rectangle.portrait.and.arrow.right"), 0xe9ba},      // logout
        {QStringLiteral("rotate.right"), 0xe41a},                            // rotate_right
        {QStringLiteral("shield.checkered"), 0xf013},                        // gpp_good
        {QStringLiteral("slider.horizontal.3"), 0xe429},                     // tune
        {QStringLiteral("sparkles"), 0xe65f},                                // auto_awesome
        {QStringLiteral("square.and.arrow.down"), 0xe171},                   // save_alt
        {QStringLiteral("square.grid.2x2"), 0xe9b0},                         // grid_view
        {QStringLiteral("square.stack.3d.up"), 0xe53b},                      // layers
        {QStringLiteral("square.stack.badge.plus"), 0xe02e},                 // library_add
        {QStringLiteral("star"), 0xe83a},                                    // star_border
        {QStringLiteral("star.fill"), 0xe838},                               // star
        {QStringLiteral("swatchpalette"), 0xe40a},                           // palette
        {QStringLiteral("text.badge.plus"), 0xea20},                         // post_add
        {QStringLiteral("trash"), 0xe92e},                                   // delete_outline
        {QStringLiteral("trash.fill"), 0xe872},                              // delete
        {QStringLiteral("xmark"), 0xe5cd},                                   // close
    };
    return kGlyphs;
}

} // namespace

// The name is matched exactly as written: case counts, and no suffix is dropped to find a near
// match. "star.fill" gives 0xe838 and "star" 0xe83a, but "Star" gives the empty text.
QString Symbols::glyph(const QString& name) {
    const auto found = glyphTable().constFind(name);
    // Both calls of glyphTable() refer to the same static hash, so the iterator from one may be
    // compared with the end of the other. Were the table returned by value, the two would belong
    // to different objects.
    if (found == glyphTable().cend()) {
        // The caller gets no error, only a text that draws nothing, so the log is where a misspelt
        // name shows up. Nothing remembers which names were reported, so each failed lookup logs
        // again.
        qCWarning(qbUi) << "no glyph for symbol" << name;
        return QString();
    }
    // The table's values lie in the private use area of the basic plane, so one UTF-16 unit is the
    // whole character and no surrogate pair is needed: "chevron.left" gives a text of length 1
    // holding U+E5CB.
    return QString(QChar(*found));
}

// Uses the same exact match as glyph(), so true means that glyph() returns one character for the
// name and false that it would warn and return the empty text.
bool Symbols::contains(const QString& name) {
    return glyphTable().contains(name);
}

QStringList Symbols::names() {
    QStringList names = glyphTable().keys();
    // QHash hands out its keys in no fixed order, and the order can differ from run to run;
    // sorting makes the list repeatable. Comparison is by character code, and a dot sorts before
    // letters, so "eye" is followed by "eye.slash" and then "eyedropper.halffull".
    names.sort();
    return names;
}

} // namespace qb
