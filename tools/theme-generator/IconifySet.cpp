/*
 * Loads a JSON icon set into two hashes, one of drawable icons and one of aliases, and hands the
 * icons out as standalone SVG documents. The lookups by name go through resolve(), which follows
 * aliases until it reaches an icon, so load() has to succeed first. svgDocument() wraps the stored
 * body in an svg element and passes it through qtCompatibleSvg(), while unsupportedFeature()
 * searches the stored body for constructs that the rewrite does not replace.
 */
#include "IconifySet.h"

#include "SvgCompatibility.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace qb::themegen {

bool IconifySet::load(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    const QJsonObject root = document.object();
    if (parseError.error != QJsonParseError::NoError || !root.value("icons").isObject()) {
        *error = QStringLiteral("%1 is not an icon set").arg(path);
        return false;
    }
    // An icon without its own width or height takes the set's, and 16 stands in where the set
    // states none: with "width": 128 at the top, an icon that has just a body becomes 128 wide.
    const int defaultWidth = root.value("width").toInt(16);
    const int defaultHeight = root.value("height").toInt(16);
    const QJsonObject icons = root.value("icons").toObject();
    for (auto it = icons.begin(); it != icons.end(); ++it) {
        const QJsonObject icon = it.value().toObject();
        m_icons.insert(it.key(), Icon{icon.value("body").toString(), icon.value("width").toInt(defaultWidth),
                                      icon.value("height").toInt(defaultHeight)});
    }
    const QJsonObject aliases = root.value("aliases").toObject();
    for (auto it = aliases.begin(); it != aliases.end(); ++it) {
        const QJsonObject alias = it.value().toObject();
        // Aliases that flip or rotate their parent would need a transform; the set has none we use.
        if (alias.size() == 1)
            m_aliases.insert(it.key(), alias.value("parent").toString());
    }
    return true;
}

// Tries icons before aliases at each hop. Eight lookups allow seven hops, and the bound ends a
// loop such as a to b to a with a null result. The pointer refers into m_icons, so it must not be
// kept across a change to that hash.
const IconifySet::Icon* IconifySet::resolve(const QString& name) const {
    QString current = name;
    for (int depth = 0; depth < 8; ++depth) {
        if (const auto it = m_icons.constFind(current); it != m_icons.constEnd())
            return &it.value();
        const auto alias = m_aliases.constFind(current);
        if (alias == m_aliases.constEnd())
            return nullptr;
        current = alias.value();
    }
    return nullptr;
}

bool IconifySet::contains(const QString& name) const {
    return resolve(name) != nullptr;
}

QByteArray IconifySet::svgDocument(const QString& name) const {
    const Icon* icon = resolve(name);
    if (!icon)
        return {};
    // The body goes in last because arg() replaces the lowest numbered marker in the whole string:
    // a percent sign followed by a digit inside the artwork would otherwise be taken for a marker.
    return qtCompatibleSvg(
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1\" height=\"%2\" "
                       "viewBox=\"0 0 %1 %2\">%3</svg>")
            .arg(icon->width)
            .arg(icon->height)
            .arg(icon->body)
            .toUtf8());
}

// An unknown name gives an empty result too, so callers ask contains() first.
QString IconifySet::unsupportedFeature(const QString& name) const {
    const Icon* icon = resolve(name);
    if (!icon)
        return {};
    // Qt 6.4's SVG renderer ignores clipping, masks, filters and symbols, so such art would draw wrongly.
    for (const char* feature : {"clip-path", "clipPath", "<mask", "<filter", "<symbol"}) {
        if (icon->body.contains(QLatin1String(feature)))
            return QString::fromLatin1(feature).remove(QLatin1Char('<'));
    }
    return {};
}

} // namespace qb::themegen
