/*
 * Draws plain square icons into a temporary folder and describes them as emoji themes. The
 * pictures are written during construction and deleted with the fixture, so it has to outlive
 * whatever still opens their paths.
 */
#pragma once

#include "catalog/EmojiThemeCategory.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QTemporaryDir>

namespace qb::test {

// Two small emoji themes whose icons are real picture files in a temporary folder: "flowers" with
// three icons and "animals" with ten.
class StudioThemeFixture {
public:
    StudioThemeFixture() {
        m_themes << theme(QStringLiteral("flowers"), QStringLiteral("Flowers"), 3,
                          QColor(QStringLiteral("#E07A9A")))
                 << theme(QStringLiteral("animals"), QStringLiteral("Animals"), 10,
                          QColor(QStringLiteral("#E0A050")));
    }

    const QList<EmojiThemeCategory>& themes() const { return m_themes; }
    // The lambda holds its own copy of the list, so it can be called after the fixture is gone,
    // though the files are not there then.
    std::function<QList<EmojiThemeCategory>()> loader() const {
        return [themes = m_themes] { return themes; };
    }

private:
    EmojiThemeCategory theme(const QString& id, const QString& title, int count, const QColor& color) {
        EmojiThemeCategory category;
        category.id = id;
        category.title = title;
        category.directoryPath = m_folder.filePath(id);
        for (int i = 0; i < count; ++i) {
            const QString path = m_folder.filePath(QStringLiteral("%1-%2.png").arg(id).arg(i));
            QImage image(96, 96, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            // Fills 12 to 83 both ways: a 72-pixel square inside a 12-pixel transparent margin.
            for (int y = 12; y < 84; ++y) {
                for (int x = 12; x < 84; ++x) {
                    // Gives each icon its own shade: factor 100 leaves the first unchanged, and
                    // 208 takes the tenth just below half brightness.
                    image.setPixelColor(x, y, color.darker(100 + 12 * i));
                }
            }
            image.save(path);
            category.items.append({path, QStringLiteral("%1 %2").arg(title).arg(i + 1), path, id});
        }
        return category;
    }

    QTemporaryDir m_folder;
    QList<EmojiThemeCategory> m_themes;
};

} // namespace qb::test
