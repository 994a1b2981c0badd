#pragma once

#include "InterfaceFixture.h"

#include <QStringList>
#include <QTemporaryDir>

class QQuickItem;
class QQuickWindow;

namespace qb::test {

// The main window of a user with something on every page: the shipped themes, saved and recently
// applied items and three imported pictures. The pages are named as the shell names them.
class FilledWindow {
public:
    explicit FilledWindow(bool chinese);
    // The same with more of the fixture's options; the themes are the shipped ones, loaded in the
    // language in force whenever the model loads them.
    explicit FilledWindow(InterfaceFixture::Options options);

    static const QStringList& pageNames();
    // For a test's _data: the columns "page", "chinese" and "size", and a row for each page in each
    // language, narrow (900 x 680) and wide (1600 x 1020).
    static void addPageRows();
    // The same for other choices: the columns `column` (a QString), "chinese" and "size", and a row
    // "<choice>-<en|zh>-<width>x<height>" for each choice in each language at each size.
    static void addRowsOf(const char* column, const QList<const char*>& choices, const QList<QSize>& sizes);

    InterfaceFixture& ui() { return m_ui; }
    QString pictures() const { return m_pictures.path(); }
    // A picture of that colour written into the pictures folder, to import.
    QUrl writePicture(const QString& name, const QColor& color) const;

    // Shows the window at that size and goes to the page as a person would, through the rail or the
    // header's Home button.
    bool showPage(const QString& page, int width, int height);
    bool open(const QString& page);
    QQuickItem* page(const QString& name) const;

    // Waits until the window is still, or 5 s: no picture or page being read, no work in Qt's pool,
    // no frame asked for, and none drawn over two steps of the animation timer (animations done).
    static void settle(QQuickWindow* window);
    // Resizes the window and waits until it is laid out and drawn at the new size.
    static bool resize(QQuickWindow* window, int width, int height);

private:
    QTemporaryDir m_pictures;
    InterfaceFixture m_ui;
};

} // namespace qb::test
