/*
 * Drives a main window whose model is filled with sample data, so that tests can look at each page
 * with content on it. The constructor fills the model before any window exists; showPage then
 * shows the window, and open clicks to the page and waits for it. Both open and resize end in
 * settle, which runs the event loop until loading, drawing and animation have died down. The row
 * builders supply the page, language and size combinations for data-driven tests.
 */
#include "FilledWindow.h"

#include "FavoritesSamples.h"
#include "ImportPicture.h"
#include "catalog/EmojiThemeCatalog.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThreadPool>
#include <algorithm>

namespace qb::test {
namespace {

// The shipped themes, read in the language the window has in force whenever the model loads them.
InterfaceFixture::Options withShippedThemes(InterfaceFixture::Options options, InterfaceFixture* ui) {
    // The fixture is not yet constructed when its address is captured here. That works because the
    // function is only stored now; it may run only once the fixture has its language.
    options.loadEmojiThemes = [ui] { return EmojiThemeCatalog::load(ui->language()); };
    return options;
}

} // namespace

FilledWindow::FilledWindow(bool chinese)
    : FilledWindow(InterfaceFixture::Options{.chinese = chinese}) {}

// The pictures folder is declared before the fixture, so it exists when the pictures are written
// and is removed only after the model is gone.
FilledWindow::FilledWindow(InterfaceFixture::Options options)
    : m_ui(withShippedThemes(std::move(options), &m_ui)) {
    favoritessamples::fillCollections(m_ui.model());
    m_ui.model().ensureEmojiThemesLoaded(false);
    m_ui.model().importCustomAssets();
    // The import is started first and the choice made after it, on the same picker that the
    // fixture gave the model.
    m_ui.imagePicker().choose({writePicture(QStringLiteral("Sunny Meadow.png"), QColor("#F2A65A")),
                               writePicture(QStringLiteral("night-owl.png"), QColor("#3A3F58")),
                               writePicture(QStringLiteral("Sea Glass.png"), QColor("#7CC6B8"))});
}

const QStringList& FilledWindow::pageNames() {
    static const QStringList names{QStringLiteral("home"), QStringLiteral("templates"),
                                   QStringLiteral("styleStudio"), QStringLiteral("myAssets"),
                                   QStringLiteral("favorites")};
    return names;
}

// Five pages in two languages at two sizes make 20 rows, such as "home-zh-900x680".
void FilledWindow::addPageRows() {
    QList<QByteArray> names;
    for (const QString& page : pageNames()) {
        names << page.toLatin1();
    }
    // These pointers lead into the byte arrays in `names`, which must stay alive until addRowsOf
    // returns.
    QList<const char*> pages;
    for (const QByteArray& name : std::as_const(names)) {
        pages << name.constData();
    }
    addRowsOf("page", pages, {QSize(900, 680), QSize(1600, 1020)});
}

// Columns have to be added before any row, and each row's values streamed in the order of the
// columns.
void FilledWindow::addRowsOf(const char* column, const QList<const char*>& choices,
                             const QList<QSize>& sizes) {
    QTest::addColumn<QString>(column);
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QSize>("size");
    for (const QSize size : sizes) {
        for (const char* choice : choices) {
            for (const bool chinese : {false, true}) {
                QTest::addRow("%s-%s-%dx%d", choice, chinese ? "zh" : "en", size.width(), size.height())
                    << QString::fromLatin1(choice) << chinese << size;
            }
        }
    }
}

QUrl FilledWindow::writePicture(const QString& name, const QColor& color) const {
    return QUrl::fromLocalFile(writeImportPicture(m_pictures.path(), name, color));
}

bool FilledWindow::showPage(const QString& page, int width, int height) {
    return m_ui.show(width, height) && open(page);
}

// A page whose item already exists is not clicked again. Otherwise "templates" is reached through
// "rail.templates" and awaited as "page.templates". False means that the page did not appear in
// time.
bool FilledWindow::open(const QString& page) {
    const QString button = page == u"home" ? QStringLiteral("homeButton") : QStringLiteral("rail.") + page;
    if (!this->page(page)) {
        m_ui.click(button);
    }
    if (!QTest::qWaitFor([&] { return this->page(page) != nullptr; })) {
        return false;
    }
    settle(m_ui.window());
    return true;
}

QQuickItem* FilledWindow::page(const QString& name) const {
    return m_ui.item(QStringLiteral("page.") + name);
}

namespace {

// An image or loader of the window still reading what it shows (status Loading).
bool stillLoading(const QQuickItem* item) {
    constexpr int kLoading = 2;
    // The classes are matched by name because Qt keeps their headers private.
    if ((item->inherits("QQuickImageBase") || item->inherits("QQuickLoader")) &&
        item->property("status").toInt() == kLoading) {
        return true;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), stillLoading);
}

// A frame asked for and not yet drawn: QWindow::requestUpdate() delivers its request on a timer of
// the window's own.
bool framePending(QQuickWindow* window) {
    return !QAbstractEventDispatcher::instance()->registeredTimers(window).isEmpty();
}

} // namespace

void FilledWindow::settle(QQuickWindow* window) {
    constexpr int kLimitMs = 5000;
    // Longer than one step of Qt's animation timer (16 ms): a running animation asks for a frame
    // within it. Timers fire in the order they fall due, so on a busy machine the animation's step
    // still comes before the end of this one.
    constexpr int kAnimationStepMs = 20;
    constexpr int kQuietSteps = 2;
    QElapsedTimer waited;
    waited.start();
    // This wait blocks without running the event loop, and its time counts towards the same 5 s.
    QThreadPool::globalInstance()->waitForDone(kLimitMs);
    int frames = 0;
    // With the window as context, the count is raised on the window's thread even when a render
    // thread emits the signal.
    const QMetaObject::Connection counting =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    int quietSteps = 0;
    while (quietSteps < kQuietSteps && waited.elapsed() < kLimitMs) {
        const int seen = frames;
        QTest::qWait(kAnimationStepMs);
        const bool busy = frames != seen || framePending(window) || stillLoading(window->contentItem()) ||
                          QThreadPool::globalInstance()->activeThreadCount() > 0;
        // Any busy step starts the count again: quiet, busy, quiet, quiet counts 1, 0, 1, 2 and
        // ends there.
        quietSteps = busy ? 0 : quietSteps + 1;
    }
    // The lambda writes to the local `frames`, so a frame drawn after the return would hit a dead
    // variable if it were still connected.
    QObject::disconnect(counting);
}

// The content item takes the new size on a later turn of the event loop, so settling right away
// could see the old layout as still.
bool FilledWindow::resize(QQuickWindow* window, int width, int height) {
    window->resize(width, height);
    if (!QTest::qWaitFor([&] {
            return window->contentItem()->width() == width && window->contentItem()->height() == height;
        })) {
        return false;
    }
    settle(window);
    return true;
}

} // namespace qb::test
