#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "platform/folders/FolderIconWriter.h"
#include "support/FolderFixture.h"
#include "support/ScopedFilePermissionChecks.h"
#include "support/TestRegistry.h"
#include "ui/controls/FocusKeeper.h"

#include <QFile>
#include <QMimeData>
#include <QTest>

using namespace qb;
using qb::test::FilledWindow;
using qb::test::InterfaceFixture;

namespace {

// The control on each page that starts a batch through the folder chooser.
const QHash<QString, QString>& applyControls() {
    static const QHash<QString, QString> controls{
        {QStringLiteral("templates"), QStringLiteral("templateApplyButton")},
        {QStringLiteral("styleStudio"), QStringLiteral("studio.batchApply")},
        {QStringLiteral("favorites"), QStringLiteral("favoriteApply.customStyles.0")},
        {QStringLiteral("myAssets"), QStringLiteral("assetBatchApplyButton")},
    };
    return controls;
}

QString statusText(const InterfaceFixture& ui) {
    const QQuickItem* text = ui.item(QStringLiteral("headerStatusText"));
    return text ? text->property("text").toString() : QString();
}

} // namespace

// The outcome of an action is told on the page where it was asked for: the model's status line
// shows in the header of every page but home (whose subtitle tells it), for as long as the model
// keeps it, in the language shown.
class HeaderStatusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aBatchIsToldOnItsPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        for (const QString& page : {QStringLiteral("templates"), QStringLiteral("styleStudio"),
                                    QStringLiteral("favorites"), QStringLiteral("myAssets")}) {
            for (const bool fails : {false, true}) {
                for (const bool chinese : {false, true}) {
                    for (const QSize size : {QSize(900, 680), QSize(1600, 1020)}) {
                        const QString name =
                            QStringLiteral("status/%1-%2-%3-%4x%5")
                                .arg(page, fails ? "failed" : "applied", chinese ? "zh" : "en")
                                .arg(size.width())
                                .arg(size.height());
                        QTest::newRow(qPrintable(name)) << page << fails << chinese << size;
                    }
                }
            }
        }
    }
    void aBatchIsToldOnItsPage() {
        QFETCH(QString, page);
        QFETCH(bool, fails);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(page, size.width(), size.height()));
        const double headerHeight = ui.sceneRect(QStringLiteral("headerBar")).height();

        test::TemporaryFolders folders;
        const QString folder = folders.make(fails ? QStringLiteral("Locked") : QStringLiteral("Plain"));
        if (fails) {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        QQuickItem* control = ui.item(applyControls().value(page));
        QQuickItem* press = control ? FocusKeeper::firstTabStop(control) : nullptr;
        QVERIFY2(press, qPrintable(applyControls().value(page)));
        {
            const test::ScopedFilePermissionChecks permissionChecks;
            QVERIFY(QMetaObject::invokeMethod(press, "activate"));
            QTRY_VERIFY(ui.folderPicker().isOpen());
            ui.folderPicker().choose({QUrl::fromLocalFile(folder)});
            QTRY_COMPARE(ui.model().workspace().recentFolders().value(0).url, QUrl::fromLocalFile(folder));
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(FolderIconWriter::iconFilePath(folder).isEmpty(), fails);

        const QString message = ui.model().statusMessage();
        QVERIFY2(fails ? message.startsWith(QStringLiteral("Locked"))
                       : !message.contains(QStringLiteral("Locked")) &&
                             !message.contains(QStringLiteral("Plain")),
                 qPrintable(message));
        QCOMPARE(ui.model().property("currentPage").toString(), page);
        QTRY_VERIFY(ui.isShown(QStringLiteral("headerStatus")));
        QCOMPARE(statusText(ui), message);
        // In the header, which keeps its height; all of it where the header is wide.
        const QRectF status = ui.sceneRect(QStringLiteral("headerStatus"));
        QVERIFY2(ui.sceneRect(QStringLiteral("headerBar")).contains(status),
                 qPrintable(QTest::toString(status)));
        QCOMPARE(ui.sceneRect(QStringLiteral("headerBar")).height(), headerHeight);
        QVERIFY(status.width() > 200);
        if (size.width() >= 1600) {
            QVERIFY(!ui.item(QStringLiteral("headerStatusText"))->property("truncated").toBool());
        }
        FilledWindow::settle(ui.window());
        ui.grab(QString::fromLatin1(QTest::currentDataTag()));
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
        QTRY_COMPARE(statusText(ui),
                     QStringLiteral("No valid folders were found. Please make sure you dragged "
                                    "actual folders from the file manager."));
        QVERIFY(ui.isShown(QStringLiteral("headerStatus")));
        ui.grab(QStringLiteral("status/templates-dropped-file-en-1600x1020"));

        QVERIFY(filled.open(QStringLiteral("home")));
        QVERIFY(!ui.isShown(QStringLiteral("headerStatus")));
        if (const QString message = ui.model().statusMessage(); !message.isEmpty()) {
            QVERIFY(ui.item(QStringLiteral("homeSubtitle"))->property("text").toString().startsWith(message));
        }
        QVERIFY(filled.open(QStringLiteral("templates")));
        QTRY_VERIFY_WITH_TIMEOUT(ui.model().statusMessage().isEmpty(), 20000);
        QVERIFY(!ui.isShown(QStringLiteral("headerStatus")));
    }
};

QB_REGISTER_TEST(HeaderStatusTest);
#include "tst_HeaderStatus.moc"
