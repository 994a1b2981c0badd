/*
 * Looks up a text by its exact context and source in a small fixed table, ignoring disambiguation
 * and plural number.
 */
#include "platform/text/QtTextSupplement.h"

#include <cstring>

namespace qb {

namespace {

struct SuppliedText {
    const char* context;
    const char* source;
    const char* chinese;
};

// Worded as Qt's catalogue words the same texts under its older QFileDialog context.
constexpr SuppliedText kSuppliedTexts[] = {
    {"QAbstractFileIconProvider", "Folder", "文件夹"}, {"QAbstractFileIconProvider", "Drive", "驱动器"},
    {"QAbstractFileIconProvider", "File", "文件"},     {"QAbstractFileIconProvider", "Shortcut", "快捷方式"},
    {"QAbstractFileIconProvider", "Unknown", "未知"},
};

} // namespace

QtTextSupplement::QtTextSupplement(QObject* parent)
    : QTranslator(parent) {}

QString QtTextSupplement::translate(const char* context, const char* sourceText, const char*, int) const {
    if (!context || !sourceText) {
        return {};
    }
    // The caller's strings are different pointers from the table's, so contents are compared. Both
    // must match: "File" under another context is not answered here.
    for (const SuppliedText& text : kSuppliedTexts) {
        if (std::strcmp(text.context, context) == 0 && std::strcmp(text.source, sourceText) == 0) {
            return QString::fromUtf8(text.chinese);
        }
    }
    // A null string, unlike an empty one, tells QCoreApplication that this translator has no
    // answer, so it asks the next one installed.
    return {};
}

} // namespace qb
