#include "ui/controls/FirstFrameTypefaces.h"

#include "ui/controls/Symbols.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <initializer_list>

namespace qb::firstframetypefaces {
namespace {

// The interface's text typeface, as the shared look names it.
constexpr auto kTextFamily = "Inter";

void addSizes(QList<QFont>& fonts, const QString& family, QFont::Weight weight,
              std::initializer_list<int> pixelSizes) {
    for (int pixelSize : pixelSizes) {
        QFont font(family);
        font.setWeight(weight);
        font.setPixelSize(pixelSize);
        fonts.append(font);
    }
}

void layOut(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

} // namespace

QList<QFont> fonts() {
    QList<QFont> fonts;
    const QString text = QString::fromLatin1(kTextFamily);
    addSizes(fonts, text, QFont::Normal, {11, 12, 13});
    addSizes(fonts, text, QFont::Medium, {10, 11, 13});
    addSizes(fonts, text, QFont::DemiBold, {9, 11, 12, 13, 14, 15, 19, 21});
    addSizes(fonts, text, QFont::Bold, {11, 13});
    const QString symbols = Symbols::fontFamily();
    addSizes(fonts, symbols, QFont::Normal, {11, 12, 13, 14, 15, 16, 17, 18});
    addSizes(fonts, symbols, QFont::DemiBold, {13, 14});
    addSizes(fonts, symbols, QFont::Bold, {15});
    return fonts;
}

void open(bool chinese) {
    const QString symbolSample = Symbols::glyph(QStringLiteral("checkmark"));
    const QString textSample =
        chinese ? QStringLiteral("Quenterbloom 文件夹图标") : QStringLiteral("Quenterbloom");
    for (const QFont& font : fonts()) {
        // A text's height and its shaping each ask for the typeface's engine; shaping also for the
        // fallback of what the typeface lacks.
        QFontMetricsF(font).height();
        layOut(font.family() == Symbols::fontFamily() ? symbolSample : textSample, font);
    }
}

} // namespace qb::firstframetypefaces
