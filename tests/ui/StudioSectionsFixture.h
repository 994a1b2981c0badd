#pragma once

#include "InterfaceFixture.h"

#include <QSize>
#include <QString>

// The test page with the three Style Studio sections (StudioSectionsPage.qml), shared by their tests.
namespace qb::test::studiosections {

inline InterfaceFixture::Options sectionsPage(bool chinese = false) {
    InterfaceFixture::Options options;
    options.chinese = chinese;
    options.pageFile = QStringLiteral(QB_SOURCE_DIR "/tests/ui/StudioSectionsPage.qml");
    return options;
}

// Scrolls the editor column to a section: "color", "shape" or "layer".
inline void reveal(InterfaceFixture& ui, const QString& section) {
    QMetaObject::invokeMethod(ui.window(), "reveal", Q_ARG(QVariant, section));
}

// A property of the named item as text; empty when there is no such item.
inline QString text(const InterfaceFixture& ui, const QString& objectName, const char* property = "text") {
    const QQuickItem* item = ui.item(objectName);
    return item ? item->property(property).toString() : QString();
}

// The window sizes every section is grabbed at, in both languages.
inline const QList<QSize> kGrabSizes{QSize(1600, 1020), QSize(900, 680)};

// "studio-<section>-<en|zh>-<width>x<height>".
inline QString grabName(const QString& section, bool chinese, QSize size) {
    return QStringLiteral("studio-%1-%2-%3x%4")
        .arg(section, chinese ? QStringLiteral("zh") : QStringLiteral("en"))
        .arg(size.width())
        .arg(size.height());
}

} // namespace qb::test::studiosections
