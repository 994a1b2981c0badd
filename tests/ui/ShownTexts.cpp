/*
 * Gathers the texts a window draws and finds those its accessibility nodes leave unsaid. The walk
 * from the content item skips hidden or fully transparent subtrees; the comparison folds spacing
 * and case on both sides.
 */
#include "ShownTexts.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace qb::test {
namespace {

bool isWords(const QString& text) {
    // The symbol font draws its glyphs from the private use area.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        // An emoji such as 🌸 arrives as two surrogate halves, neither of them a letter, so the
        // surrogate test is what lets it count.
        return c.isLetterOrNumber() || (c.isSurrogate() && c.unicode() < 0xE000);
    });
}

bool isShown(const QQuickItem* item) {
    // opacity() is the item's own value, not multiplied by its parents', so each ancestor has to
    // be asked.
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || qFuzzyIsNull(item->opacity())) {
            return false;
        }
    }
    return true;
}

void collectTexts(QQuickItem* item, QList<ShownText>& texts) {
    if (!item->isVisible() || qFuzzyIsNull(item->opacity())) {
        return;
    }
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString().simplified();
        if (!text.isEmpty() && isWords(text) && isShown(item)) {
            texts.append({item, text});
        }
    }
    for (QQuickItem* child : item->childItems()) {
        collectTexts(child, texts);
    }
}

QString folded(const QString& text) {
    return text.simplified().toCaseFolded();
}

} // namespace

QList<ShownText> shownTexts(QQuickWindow* window) {
    QList<ShownText> texts;
    collectTexts(window->contentItem(), texts);
    return texts;
}

QStringList unsaidTexts(const QList<ShownText>& texts, const QList<AccessibleNode>& nodes) {
    QStringList said;
    for (const AccessibleNode& node : nodes) {
        said << folded(node.name) << folded(node.description);
    }
    QStringList unsaid;
    for (const ShownText& shown : texts) {
        const QString text = folded(shown.text);
        // Containment runs one way: a drawn 'Save' is said by a node named 'Save kit', but not the
        // reverse.
        if (std::none_of(said.begin(), said.end(),
                         [&](const QString& words) { return words.contains(text); })) {
            unsaid << QStringLiteral("%1 '%2'").arg(shown.item->objectName(), shown.text);
        }
    }
    return unsaid;
}

} // namespace qb::test
