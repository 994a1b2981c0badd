#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "platform/folders/FolderIconWriter.h"
#include "support/FolderFixture.h"
#include "support/KilledBatch.h"
#include "support/ScopedFilePermissionChecks.h"
#include "support/TestRegistry.h"
#include "ui/controls/FocusKeeper.h"

#include <QAccessible>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace qb;
using qb::test::FilledWindow;
using qb::test::InterfaceFixture;

namespace {

// The control on each page that starts a batch through the folder chooser.
const QHash<QString, QString>& applyControls() {
    static const QHash<QString, QString> controls{
        {QStringLiteral("home"), QStringLiteral("primaryActionButton")},
        {QStringLiteral("templates"), QStringLiteral("templateApplyButton")},
        {QStringLiteral("styleStudio"), QStringLiteral("studio.batchApply")},
        {QStringLiteral("favorites"), QStringLiteral("favoriteApply.customStyles.0")},
        {QStringLiteral("myAssets"), QStringLiteral("assetBatchApplyButton")},
    };
    return controls;
}

// Where each page tells the outcome: home in its subtitle, the others in the header.
QString resultTextName(const QString& page) {
    return page == u"home" ? QStringLiteral("homeSubtitle") : QStringLiteral("headerStatusText");
}
QString resultAlertName(const QString& page) {
    return page == u"home" ? QStringLiteral("homeStatusAlert") : QStringLiteral("headerStatus");
}

QString shownText(const InterfaceFixture& ui, const QString& page) {
    const QQuickItem* text = ui.item(resultTextName(page));
    return text ? text->property("text").toString() : QString();
}

// Folders that fail: the owner may only read them.
void lock(const QStringList& folders, bool locked) {
    for (const QString& folder : folders) {
        QFile::setPermissions(folder, locked ? QFile::ReadOwner | QFile::ExeOwner
                                             : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// Chooses the folders through the page's own control and waits for the batch's outcomes.
bool runBatch(InterfaceFixture& ui, const QString& page, const QStringList& folders) {
    QQuickItem* control = ui.item(applyControls().value(page));
    QQuickItem* press = control ? FocusKeeper::firstTabStop(control) : nullptr;
    if (!press) {
        qWarning() << "no control" << applyControls().value(page);
        return false;
    }
    const int serial = ui.model().statusSerial();
    const test::ScopedFilePermissionChecks permissionChecks;
    if (!QMetaObject::invokeMethod(press, "activate") ||
        !QTest::qWaitFor([&] { return ui.folderPicker().isOpen(); })) {
        return false;
    }
    QList<QUrl> urls;
    for (const QString& folder : folders) {
        urls << QUrl::fromLocalFile(folder);
    }
    ui.folderPicker().choose(urls);
    return QTest::qWaitFor([&] { return ui.model().statusSerial() > serial; }, 20000);
}

// The alert named by the result that assistive tools reach from the window.
bool alertIsReachable(QAccessibleInterface* node, const QString& name, int depth = 0) {
    if (!node || depth > 64) {
        return false;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child && ((child->role() == QAccessible::AlertMessage && child->text(QAccessible::Name) == name &&
                       !child->state().invisible) ||
                      alertIsReachable(child, name, depth + 1))) {
            return true;
        }
    }
    return false;
}

} // namespace

// The outcome of an action is told on the page where it was asked for: home in its subtitle, every
// other page in the header, for as long as the model keeps it, in the language shown. A batch says
// what it did and names what failed; the text is never cut, and a screen reader is told.
class HeaderStatusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

    void aBatchIsToldOnItsPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        for (const QString& page :
             {QStringLiteral("home"), QStringLiteral("templates"), QStringLiteral("styleStudio"),
              QStringLiteral("favorites"), QStringLiteral("myAssets")}) {
            for (const char* outcome : {"applied", "failed", "mixed", "six failed"}) {
                for (const bool chinese : {false, true}) {
                    for (const QSize size : {QSize(900, 680), QSize(1600, 1020)}) {
                        const QString name = QStringLiteral("status/%1-%2-%3-%4x%5")
                                                 .arg(page, QString::fromLatin1(outcome).replace(u' ', u'-'),
                                                      chinese ? "zh" : "en")
                                                 .arg(size.width())
                                                 .arg(size.height());
                        QTest::newRow(qPrintable(name))
                            << page << QString::fromLatin1(outcome) << chinese << size;
                    }
                }
            }
        }
    }
    void aBatchIsToldOnItsPage() {
        QFETCH(QString, page);
        QFETCH(QString, outcome);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(page, size.width(), size.height()));
        const double headerHeight = ui.sceneRect(QStringLiteral("headerBar")).height();

        // Mixed: one folder done, two failed; six failed: one done, six failed.
        test::TemporaryFolders temporary;
        QStringList done;
        QStringList failed;
        if (outcome != u"failed") {
            done << temporary.make(QStringLiteral("Plain"));
        }
        if (outcome == u"failed") {
            failed << temporary.make(QStringLiteral("Locked"));
        } else if (outcome == u"mixed") {
            failed << temporary.make(QStringLiteral("Locked")) << temporary.make(QStringLiteral("Shut Away"));
        } else if (outcome == u"six failed") {
            for (const char* name : {"Archive 2019", "Budget Reports", "Client Photos", "Drafts and Notes",
                                     "Exported Videos", "Family Letters"}) {
                failed << temporary.make(QString::fromLatin1(name));
            }
        }
        lock(failed, true);
        const bool ran = runBatch(ui, page, done + failed);
        lock(failed, false);
        QVERIFY(ran);
        for (const QString& folder : done) {
            QVERIFY(!FolderIconWriter::iconFilePath(folder).isEmpty());
        }
        for (const QString& folder : failed) {
            QVERIFY(FolderIconWriter::iconFilePath(folder).isEmpty());
        }

        const QString message = ui.model().statusMessage();
        if (outcome == u"applied") {
            QVERIFY2(!message.contains(QStringLiteral("Plain")), qPrintable(message));
        } else if (outcome == u"failed") {
            QVERIFY2(message.startsWith(QStringLiteral("Locked")), qPrintable(message));
        } else if (outcome == u"mixed") {
            // What was done, how many were not, and their names with the cause.
            const QStringList parts =
                chinese
                    ? QStringList{QStringLiteral("1 个文件夹。"), QStringLiteral("2 个文件夹没有改动。"),
                                  QStringLiteral("Locked、Shut Away：")}
                    : QStringList{QStringLiteral(" 1 folder"), QStringLiteral("2 folders were not changed."),
                                  QStringLiteral("Locked and Shut Away: ")};
            qsizetype from = 0;
            for (const QString& part : parts) {
                const qsizetype at = message.indexOf(part, from);
                QVERIFY2(at >= from, qPrintable(part + QStringLiteral(" in ") + message));
                from = at + part.size();
            }
            QVERIFY2(!message.contains(QStringLiteral("Plain")), qPrintable(message));
        }
        // A result that names failures stays until it is closed; one that does not goes by itself.
        const bool failures = outcome != u"applied";
        QCOMPARE(ui.model().isStatusKept(), failures);
        QCOMPARE(ui.model().statusLine().isClearPending(), !failures);
        QCOMPARE(ui.model().property("currentPage").toString(), page);
        QTRY_VERIFY(ui.isShown(resultAlertName(page)));
        QVERIFY(alertIsReachable(QAccessible::queryAccessibleInterface(ui.window()), message));
        QCOMPARE(ui.isShown(QStringLiteral("headerStatus")), page != u"home");
        QCOMPARE(shownText(ui, page), message);
        FilledWindow::settle(ui.window());

        // In its place: home's subtitle in the page, whole; the header's status in the header, folded
        // to the lines that fit there, and unfolded on request over the page, whole and in the window.
        const QQuickItem* text = ui.item(resultTextName(page));
        const QRectF window(0, 0, size.width(), size.height());
        const auto isWhole = [&] {
            return !text->property("truncated").toBool() &&
                   text->height() >= text->property("contentHeight").toDouble() - 0.5;
        };
        QCOMPARE(ui.sceneRect(QStringLiteral("headerBar")).height(), headerHeight);
        if (page == u"home") {
            QVERIFY(isWhole());
            QVERIFY2(ui.sceneRect(QStringLiteral("pageArea")).contains(ui.sceneRect(resultTextName(page))),
                     qPrintable(QTest::toString(ui.sceneRect(resultTextName(page)))));
            ui.grab(QString::fromLatin1(QTest::currentDataTag()));
        } else {
            const QRectF status = ui.sceneRect(QStringLiteral("headerStatus"));
            QVERIFY2(ui.sceneRect(QStringLiteral("headerBar")).contains(status),
                     qPrintable(QTest::toString(status)));
            QVERIFY(status.width() > 200);
            ui.grab(QString::fromLatin1(QTest::currentDataTag()));
            const bool folded = text->property("truncated").toBool();
            QCOMPARE(ui.isShown(QStringLiteral("headerStatusLength")), folded);
            if (folded) {
                ui.click(QStringLiteral("headerStatusLength"));
                QTRY_VERIFY(isWhole());
                const QRectF unfolded = ui.sceneRect(QStringLiteral("headerStatus"));
                QVERIFY2(window.contains(unfolded), qPrintable(QTest::toString(unfolded)));
                QVERIFY(unfolded.contains(ui.sceneRect(resultTextName(page))));
                ui.grab(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral("-unfolded"));
            } else {
                QVERIFY(isWhole());
            }
        }
        QVERIFY(window.contains(ui.sceneRect(resultTextName(page))));

        // Closed by the person: gone from the screen and the tree.
        const QString dismiss =
            page == u"home" ? QStringLiteral("homeStatusDismiss") : QStringLiteral("headerStatusDismiss");
        QCOMPARE(ui.isShown(dismiss), failures);
        if (failures) {
            ui.click(dismiss);
            QVERIFY(ui.model().statusMessage().isEmpty());
            QTRY_VERIFY(!ui.isShown(resultAlertName(page)));
            QVERIFY(!alertIsReachable(QAccessible::queryAccessibleInterface(ui.window()), message));
        }
    }

    // What the start did with a killed batch's folders is told where a batch's result is: home in its
    // subtitle, the other pages in the header, whole, in the language shown, as an alert a screen
    // reader hears, staying while a folder still waits (for the folder it was in, moved away); in the
    // other language once the language changes while it stands.
    void theStartIsToldOnItsPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        for (const QString& page : {QStringLiteral("home"), QStringLiteral("templates")}) {
            for (const bool chinese : {false, true}) {
                for (const QSize size : {QSize(900, 680), QSize(1600, 1020)}) {
                    QTest::newRow(qPrintable(QStringLiteral("status/%1-start-%2-%3x%4")
                                                 .arg(page, chinese ? "zh" : "en")
                                                 .arg(size.width())
                                                 .arg(size.height())))
                        << page << chinese << size;
                }
            }
        }
    }
    void theStartIsToldOnItsPage() {
        QFETCH(QString, page);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(page, size.width(), size.height()));
        test::TemporaryFolders temporary;
        QVERIFY(test::leaveKilledBatch(temporary.path(QStringLiteral("Killed midway")),
                                       temporary.path(QStringLiteral("Vol/Photos"))));
        const QString told =
            chinese ? QStringLiteral("已处理完之前中断的 1 个文件夹；另有 1 个在等待原所在的文件夹回到原处。")
                    : QStringLiteral("Finished 1 folder an earlier session left unfinished; 1 "
                                     "other waits for the folder it was in to come back.");

        ui.model().prepareFolderIcons();
        QTRY_COMPARE(shownText(ui, page), told);
        QTRY_VERIFY(ui.isShown(resultAlertName(page)));
        QVERIFY(alertIsReachable(QAccessible::queryAccessibleInterface(ui.window()), told));
        QCOMPARE(ui.isShown(QStringLiteral("headerStatus")), page != u"home");
        QVERIFY(ui.model().isStatusKept());
        QVERIFY(!ui.model().statusLine().isClearPending());
        const QString area = page == u"home" ? QStringLiteral("pageArea") : QStringLiteral("headerBar");
        QVERIFY(ui.sceneRect(area).contains(ui.sceneRect(resultAlertName(page))));
        ui.grab(QString::fromLatin1(QTest::currentDataTag()));

        ui.model().setAppLanguagePreference(chinese ? AppLanguagePreference::english
                                                    : AppLanguagePreference::chinese);
        QTRY_VERIFY(shownText(ui, page) != told);
        QCOMPARE(shownText(ui, page), ui.model().statusMessage());
        QVERIFY(!ui.model().statusMessage().isEmpty());
    }

    // The same batch twice tells its result anew: the model counts it, the status leaves the
    // screen and the accessibility tree for a moment and comes back, so a screen reader hears it.
    void aRepeatedResultIsToldAnew() {
        FilledWindow filled(false);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(QStringLiteral("templates"), 1600, 1020));
        test::TemporaryFolders temporary;
        const QStringList failed{temporary.make(QStringLiteral("Locked"))};
        lock(failed, true);
        // An accessible item that hides and shows again is an object hide and show event to Qt,
        // which its AT-SPI bridge sends as the alert's "showing" state going off and on. The first
        // result comes on once, and stays on.
        QQuickItem* alert = ui.item(QStringLiteral("headerStatus"));
        // What the filled window said as it opened is closed first.
        ui.model().dismissStatus();
        QTRY_VERIFY(!alert->isVisible());
        QSignalSpy visibility(alert, &QQuickItem::visibleChanged);
        const bool first = runBatch(ui, QStringLiteral("templates"), failed);
        QTRY_VERIFY(ui.isShown(QStringLiteral("headerStatus")));
        QTest::qWait(200);
        QCOMPARE(visibility.size(), 1);
        const QString message = ui.model().statusMessage();
        const int serial = ui.model().statusSerial();

        visibility.clear();
        const bool second = runBatch(ui, QStringLiteral("templates"), failed);
        lock(failed, false);
        QVERIFY(first && second);
        QCOMPARE(ui.model().statusMessage(), message);
        QCOMPARE(ui.model().statusSerial(), serial + 1);
        QTRY_COMPARE(visibility.size(), 2);
        QVERIFY(alert->isVisible());
        QTRY_COMPARE(alert->opacity(), 1.0);
        QVERIFY(ui.isShown(QStringLiteral("headerStatus")));
        QVERIFY(alertIsReachable(QAccessible::queryAccessibleInterface(ui.window()), message));
    }

    // Once home's result has gone, its subtitle is read out as the text it shows again: a plain
    // text, named by it; the alert is out of the tree.
    void homesSubtitleIsReadAfterTheResult() {
        InterfaceFixture ui;
        QVERIFY(ui.show(900, 680));
        QAccessibleInterface* subtitle =
            QAccessible::queryAccessibleInterface(ui.item(QStringLiteral("homeSubtitle")));
        ui.model().showStatus(QStringLiteral("Saved the current gradient."), 0.3);
        QTRY_VERIFY(ui.isShown(QStringLiteral("homeStatusAlert")));
        QVERIFY(alertIsReachable(QAccessible::queryAccessibleInterface(ui.window()),
                                 QStringLiteral("Saved the current gradient.")));
        QTRY_VERIFY(ui.model().statusMessage().isEmpty());
        QTRY_VERIFY(!ui.isShown(QStringLiteral("homeStatusAlert")));

        const QString shown = ui.item(QStringLiteral("homeSubtitle"))->property("text").toString();
        QVERIFY(!shown.isEmpty());
        QVERIFY(subtitle);
        QCOMPARE(subtitle->role(), QAccessible::StaticText);
        QCOMPARE(subtitle->text(QAccessible::Name), shown);
        QVERIFY(!subtitle->state().focusable);
        QVERIFY(subtitle->textInterface());
        QCOMPARE(subtitle->textInterface()->text(0, subtitle->textInterface()->characterCount()), shown);
        QVERIFY(!alertIsReachable(QAccessible::queryAccessibleInterface(ui.window()),
                                  QStringLiteral("Saved the current gradient.")));
    }

    // A plain file dropped on the template drop area is answered there, and the answer goes when
    // the model's status line empties; home tells it in its subtitle only.
    void aDroppedFileIsAnsweredOnItsPage() {
        FilledWindow filled(false);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(QStringLiteral("templates"), 1600, 1020));
        test::TemporaryFolders folders;
        const QString file = folders.path(QStringLiteral("notes.txt"));
        QVERIFY(test::writeFile(file, "plain"));

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint point = ui.sceneRect(QStringLiteral("templateDropArea")).center().toPoint();
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(ui.window(), &enter);
        QVERIFY(ui.model().isDropTargeted());
        QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(ui.window(), &drop);
        QTRY_COMPARE(shownText(ui, QStringLiteral("templates")),
                     QStringLiteral("No valid folders were found. Please make sure you dragged "
                                    "actual folders from the file manager."));
        QTRY_VERIFY(ui.isShown(QStringLiteral("headerStatus")));
        ui.grab(QStringLiteral("status/templates-dropped-file-en-1600x1020"));

        QVERIFY(filled.open(QStringLiteral("home")));
        QVERIFY(!ui.isShown(QStringLiteral("headerStatus")));
        if (const QString message = ui.model().statusMessage(); !message.isEmpty()) {
            QVERIFY(shownText(ui, QStringLiteral("home")).startsWith(message));
        }
        QVERIFY(filled.open(QStringLiteral("templates")));
        QTRY_VERIFY_WITH_TIMEOUT(ui.model().statusMessage().isEmpty(), 20000);
        QVERIFY(!ui.isShown(QStringLiteral("headerStatus")));
    }
};

QB_REGISTER_TEST(HeaderStatusTest, 4);
#include "tst_HeaderStatus.moc"
