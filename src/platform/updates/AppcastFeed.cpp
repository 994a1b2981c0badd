/*
 * Turns the bytes of an appcast into a list of releases and picks the one to offer. parse streams
 * through the XML once, gathers the raw texts of one item at a time in an ItemDraft, and lets the
 * draft's finish decide at the item's end tag whether they make a usable AppcastItem. newestAbove
 * then works on that list alone, ordering it with versioncompare.
 */
#include "platform/updates/AppcastFeed.h"

#include "platform/text/PerceivedCharacters.h"
#include "platform/updates/VersionComparison.h"

#include <QXmlStreamReader>

namespace qb::appcast {
namespace {

// Release attributes are matched by local name, whatever namespace prefix the feed gives them.
QString attribute(const QXmlStreamAttributes& attributes, const QString& name) {
    for (const QXmlStreamAttribute& a : attributes) {
        if (a.name() == name) {
            return a.value().toString();
        }
    }
    return {};
}

// The feed is unsigned: its texts reach the person only as plain text, and never more of them than
// a short paragraph.
QString shortened(const QString& text) {
    return perceivedcharacters::leading(text, kMaximumTextLength);
}

struct ItemDraft {
    QString elementVersion;
    QString elementShortVersion;
    QString enclosureVersion;
    QString enclosureShortVersion;
    QString url;
    QString length;
    QString signature;
    bool hasEnclosure = false;

    std::optional<AppcastItem> finish() const {
        // The enclosure's version wins over the item's version element: with 35 on the enclosure
        // and 34 in the element, the release is 35.
        const QString version = enclosureVersion.isEmpty() ? elementVersion : enclosureVersion;
        const QString shortVersion =
            enclosureShortVersion.isEmpty() ? elementShortVersion : enclosureShortVersion;
        const QUrl parsedUrl(url.trimmed(), QUrl::StrictMode);
        // An item that fails here is left out without failing the rest of the feed.
        if (!hasEnclosure || version.trimmed().isEmpty() || !parsedUrl.isValid() || parsedUrl.isRelative()) {
            return std::nullopt;
        }
        AppcastItem item;
        item.version = shortened(version.trimmed());
        item.displayVersion =
            shortVersion.trimmed().isEmpty() ? item.version : shortened(shortVersion.trimmed());
        item.url = parsedUrl;
        bool ok = false;
        const qint64 announced = length.trimmed().toLongLong(&ok);
        item.length = ok && announced > 0 ? announced : 0;
        item.edSignature = QByteArray::fromBase64(signature.trimmed().toLatin1());
        return item;
    }
};

} // namespace

std::optional<QList<AppcastItem>> parse(const QByteArray& document) {
    QXmlStreamReader reader(document);
    QList<AppcastItem> items;
    std::optional<ItemDraft> draft;
    // Counts the open elements: with rss at 1, channel at 2 and item at 3, the item's own children
    // are at 4, and an enclosure inside a deltas element sits at 5.
    int depth = 0;
    int itemDepth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            const auto name = reader.name();
            // Only the item's own children describe the release; an enclosure inside the deltas (or
            // any other nested element) is a different file.
            const bool ownChild = draft && depth == itemDepth + 1;
            if (!draft && name == QLatin1String("item")) {
                draft = ItemDraft{};
                itemDepth = depth;
            } else if (ownChild && name == QLatin1String("enclosure") && !draft->hasEnclosure) {
                const QXmlStreamAttributes attributes = reader.attributes();
                draft->hasEnclosure = true;
                draft->url = attributes.value(QStringLiteral("url")).toString();
                draft->length = attributes.value(QStringLiteral("length")).toString();
                draft->enclosureVersion = attribute(attributes, QStringLiteral("version"));
                draft->enclosureShortVersion = attribute(attributes, QStringLiteral("shortVersionString"));
                draft->signature = attribute(attributes, QStringLiteral("edSignature"));
            } else if (ownChild && name == QLatin1String("version")) {
                draft->elementVersion = reader.readElementText(QXmlStreamReader::SkipChildElements);
                // readElementText has read past the end tag, so the end branch below does not see
                // it and the depth must drop here.
                --depth;
            } else if (ownChild && name == QLatin1String("shortVersionString")) {
                draft->elementShortVersion = reader.readElementText(QXmlStreamReader::SkipChildElements);
                --depth;
            }
        } else if (reader.isEndElement()) {
            // depth is lowered only after this test, so it still equals itemDepth at the item's
            // own end tag.
            if (draft && depth == itemDepth) {
                if (auto item = draft->finish()) {
                    items.append(*item);
                }
                draft.reset();
            }
            --depth;
        }
    }
    if (reader.hasError()) {
        // An error anywhere discards the items already read; a well-formed feed without usable
        // items gives an empty list instead.
        return std::nullopt;
    }
    return items;
}

std::optional<AppcastItem> newestAbove(const QList<AppcastItem>& items, const QString& currentVersion) {
    std::optional<AppcastItem> newest;
    for (const AppcastItem& item : items) {
        if (versioncompare::compare(item.version, currentVersion) <= 0) {
            continue;
        }
        // Strictly greater, so of two equal versions the earlier in the feed stays. From 1.3 and
        // 1.10 above 1.2, 1.10 is chosen, because 10 has more digits than 3.
        if (!newest || versioncompare::compare(item.version, newest->version) > 0) {
            newest = item;
        }
    }
    return newest;
}

} // namespace qb::appcast
