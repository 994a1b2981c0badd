/*
 * Rewrites an SVG document token by token in two passes. The first pass collects the attributes of
 * the gradients by id, because a gradient may link to one that stands later in the document. The
 * second copies the tokens to the output and changes start elements on the way: links are renamed,
 * gradients are completed from the collected table, and withoutRgba() then splits colours from
 * their alpha. A parse error in either pass makes the function return its input.
 */
#include "SvgCompatibility.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <optional>
#include <utility>

namespace qb::themegen {
namespace {

bool isGradient(QStringView name) {
    return name == QLatin1String("linearGradient") || name == QLatin1String("radialGradient");
}

// Gives the id a link points to, "#a" as "a", preferring the prefixed attribute. A link that does
// not start with "#" gives an empty string, which ends the search in qtCompatibleSvg() because
// gradients without an id are not in its table.
QString linkTarget(const QXmlStreamAttributes& attributes) {
    QStringView link = attributes.value(QLatin1String("xlink:href"));
    if (link.isEmpty())
        link = attributes.value(QLatin1String("href"));
    return link.startsWith(QLatin1Char('#')) ? link.mid(1).toString() : QString();
}

// The attributes a gradient passes on to one that links to it. Not its transform: in this artwork a
// linking gradient states its geometry in user space, and the linked transform would throw it off
// the drawing (a face painted all in its rim colour).
bool isInheritable(QStringView gradient, QStringView attribute) {
    static const QStringList common{"gradientUnits", "spreadMethod"};
    static const QStringList linear{"x1", "y1", "x2", "y2"};
    static const QStringList radial{"cx", "cy", "r", "fx", "fy", "fr"};
    if (common.contains(attribute))
        return true;
    // The element asked about is the one that receives the attribute. A radial gradient linked to
    // a linear one therefore takes gradientUnits and spreadMethod from it, but not x1 or y2.
    return gradient == QLatin1String("linearGradient") ? linear.contains(attribute)
                                                       : radial.contains(attribute);
}

// "rgba(r, g, b, a)" with numeric components as "#RRGGBB" and the alpha; nothing for other text.
std::optional<std::pair<QString, double>> splitRgba(QStringView value) {
    value = value.trimmed();
    if (!value.startsWith(QLatin1String("rgba(")) || !value.endsWith(QLatin1Char(')')))
        return std::nullopt;
    // Drops the five characters of "rgba(" and the closing bracket, six in all: "rgba(1,2,3,0.5)"
    // has 15 characters, and the 9 from index 5 are "1,2,3,0.5". The two checks above guarantee at
    // least six characters, so the length is not negative.
    const QList<QStringView> parts = value.sliced(5, value.size() - 6).split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    double components[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        components[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Channels are rounded and then clamped, so 127.5 becomes 128 and 300 becomes 255. The alpha
    // is clamped to 0 to 1 without rounding.
    const QColor color(qBound(0, qRound(components[0]), 255), qBound(0, qRound(components[1]), 255),
                       qBound(0, qRound(components[2]), 255));
    return std::pair{color.name(QColor::HexRgb).toUpper(), qBound(0.0, components[3], 1.0)};
}

// Colours with an alpha become opaque colours and a (multiplied) opacity attribute.
QXmlStreamAttributes withoutRgba(const QXmlStreamAttributes& attributes) {
    static constexpr std::pair<const char*, const char*> colourOpacity[]{
        {"fill", "fill-opacity"}, {"stroke", "stroke-opacity"}, {"stop-color", "stop-opacity"}};
    // Each round of the loop works on the outcome of the last one, so an element with both an rgba
    // fill and an rgba stroke gets both rewritten.
    QXmlStreamAttributes result = attributes;
    for (const auto& [colourName, opacityName] : colourOpacity) {
        const auto rgba = splitRgba(attributes.value(QLatin1String(colourName)));
        if (!rgba)
            continue;
        const QStringView opacityText = attributes.value(QLatin1String(opacityName));
        bool ok = false;
        const double opacity = opacityText.isEmpty() ? 1.0 : opacityText.toDouble(&ok);
        // An opacity that is missing or is not a plain number counts as 1. With fill "rgba(255, 0,
        // 0, 0.5)" and fill-opacity "0.5", the result is fill "#FF0000" and fill-opacity "0.25".
        const double combined = (opacityText.isEmpty() || ok ? opacity : 1.0) * rgba->second;
        QXmlStreamAttributes rewritten;
        for (const QXmlStreamAttribute& attribute : result) {
            // The old opacity is left out here since the combined one is appended after the loop;
            // keeping both would give the element the same attribute twice, which is not
            // well-formed XML.
            if (attribute.qualifiedName() == QLatin1String(opacityName))
                continue;
            const bool isColour = attribute.qualifiedName() == QLatin1String(colourName);
            rewritten.append(attribute.qualifiedName().toString(),
                             isColour ? rgba->first : attribute.value().toString());
        }
        rewritten.append(QLatin1String(opacityName), QString::number(combined, 'g', 6));
        result = rewritten;
    }
    return result;
}

} // namespace

QByteArray qtCompatibleSvg(const QByteArray& svgDocument) {
    QHash<QString, QXmlStreamAttributes> gradients;
    {
        QXmlStreamReader reader(svgDocument);
        // Without namespace processing, prefixed names stay as written and xmlns declarations
        // arrive as ordinary attributes, so the copy carries them over. The second reader needs
        // the same setting.
        reader.setNamespaceProcessing(false);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && isGradient(reader.qualifiedName())) {
                const QString id = reader.attributes().value(QLatin1String("id")).toString();
                if (!id.isEmpty())
                    gradients.insert(id, reader.attributes());
            }
        }
        // The table may be incomplete after an error, so nothing is rewritten from it.
        if (reader.hasError())
            return svgDocument;
    }

    QByteArray output;
    QXmlStreamReader reader(svgDocument);
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&output);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::EndDocument:
            break;
        case QXmlStreamReader::StartElement: {
            const QString element = reader.qualifiedName().toString();
            QXmlStreamAttributes attributes;
            QSet<QString> present;
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                // The renaming applies to all elements, not just gradients. `present` records the
                // new name, and it is what later tells an attribute the gradient sets itself from
                // one it may inherit.
                const QString name = attribute.qualifiedName() == QLatin1String("href")
                                         ? QStringLiteral("xlink:href")
                                         : attribute.qualifiedName().toString();
                attributes.append(name, attribute.value().toString());
                present.insert(name);
            }
            if (isGradient(element)) {
                // Follow the chain of links, nearest first, so a closer gradient's value wins.
                QString target = linkTarget(reader.attributes());
                if (gradients.contains(target) && !present.contains(QStringLiteral("gradientTransform")))
                    attributes.append(QStringLiteral("gradientTransform"),
                                      QStringLiteral("matrix(1 0 0 1 0 0)"));
                // If c links to b and b to a, c takes a missing r from b, and from a just when b
                // has none. The limit of eight steps ends a chain that links back to itself.
                for (int depth = 0; depth < 8 && gradients.contains(target); ++depth) {
                    const QXmlStreamAttributes linked = gradients.value(target);
                    for (const QXmlStreamAttribute& attribute : linked) {
                        const QString name = attribute.qualifiedName().toString();
                        if (!present.contains(name) && isInheritable(element, name)) {
                            attributes.append(name, attribute.value().toString());
                            present.insert(name);
                        }
                    }
                    // The table holds attributes as they were read, so linkTarget() has to accept
                    // both spellings of the link here.
                    target = linkTarget(linked);
                }
            }
            writer.writeStartElement(element);
            writer.writeAttributes(withoutRgba(attributes));
            break;
        }
        default:
            writer.writeCurrentToken(reader);
        }
    }
    return reader.hasError() ? svgDocument : output;
}

} // namespace qb::themegen
