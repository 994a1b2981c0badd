#include "DialogTextFit.h"
#include "FileDialogChecks.h"
#include "platform/text/QtTranslations.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"
#include "ui/adapters/FileDialogFolderPicker.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWindow>

using qb::FileDialogFolderPicker;
using qb::FolderPickerRequest;

namespace {

const FolderPickerRequest kRequest{
    QStringLiteral("Choose Folders to Batch Apply"),
    QStringLiteral("Only the custom icon is changed. Folder names, locations, and contents stay untouched."),
    QStringLiteral("Batch Apply"), QString()};

struct Answer {
    int count = 0;
    std::optional<QList<QUrl>> folders;
};

FileDialogFolderPicker::Completion recordInto(Answer& answer) {
    return [&answer](std::optional<QList<QUrl>> folders) {
        ++answer.count;
        answer.folders = std::move(folders);
    };
}

QAbstractItemView* fileView(QFileDialog& dialog, const char* name) {
    return dialog.findChild<QAbstractItemView*>(QLatin1String(name));
}

QPushButton* confirmButton(QFileDialog& dialog) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    return box ? box->button(QDialogButtonBox::Open) : nullptr;
}

} // namespace

class FileDialogFolderPickerTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() {
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            QVERIFY(QDir(m_dir.path()).mkdir(QLatin1String(name)));
        }
    }

    void showsTheRequestInADirectoryDialogWithSeveralSelections() {
        QWindow parent;
        parent.show();
        FileDialogFolderPicker picker;
        picker.setParentWindow(&parent);
        Answer answer;
        picker.pickFolders(kRequest, recordInto(answer));

        QFileDialog* dialog = picker.openDialog();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(picker.isOpen());
        QCOMPARE(dialog->windowTitle(), kRequest.title);
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->windowHandle()->transientParent(), &parent);
        QVERIFY(confirmButton(*dialog));
        QCOMPARE(confirmButton(*dialog)->text(), kRequest.confirmText);
        auto* message = dialog->findChild<QLabel*>(QStringLiteral("folderPickerMessage"));
        QVERIFY(message && message->isVisible());
        QCOMPARE(message->text(), kRequest.message);
        for (const char* name : {"listView", "treeView"}) {
            QVERIFY(fileView(*dialog, name));
            QCOMPARE(fileView(*dialog, name)->selectionMode(), QAbstractItemView::ExtendedSelection);
        }
        dialog->reject();
        QCOMPARE(answer.count, 1);
    }

    // Qt's own dialog in either language: every text reads in that language, every button shows its
    // whole text, every column of the detail view (the date too) is as wide as what it shows, and
    // every place of the side bar reads whole. It opens in the folder asked for.
    void everyTextShowsWhole_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("confirm");
        QTest::newRow("en apply") << false << kRequest.title << "Batch Apply";
        QTest::newRow("en restore") << false << "Choose Folders to Batch Restore"
                                    << "Batch Restore";
        QTest::newRow("zh apply") << true << "选择要批量应用的文件夹"
                                  << "批量应用";
        QTest::newRow("zh restore") << true << "选择要批量恢复的文件夹"
                                    << "批量恢复";
    }
    void everyTextShowsWhole() {
        QFETCH(bool, chinese);
        QFETCH(QString, title);
        QFETCH(QString, confirm);
        const qb::test::LongNamedHome home;
        qb::QtTranslations translations([chinese] { return chinese; });
        FileDialogFolderPicker picker;
        Answer answer;
        picker.pickFolders(
            {title,
             chinese ? QStringLiteral("只修改自定义图标，不移动、不改名、不改文件内容。") : kRequest.message,
             confirm, m_dir.path()},
            recordInto(answer));
        QFileDialog* dialog = picker.openDialog();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(m_dir.path()).canonicalPath());
        dialog->setViewMode(QFileDialog::Detail);
        auto* model = dialog->findChild<QFileSystemModel*>();
        QTRY_COMPARE(model->rowCount(model->index(m_dir.path())), 3);
        QTest::qWait(50);

        QCOMPARE(qb::test::foreignTexts(*dialog, chinese).join(QStringLiteral(" | ")), QString());
        QCOMPARE(qb::test::cutButtonTexts(*dialog), QStringList());
        QCOMPARE(qb::test::cutPlaces(*dialog).join(QStringLiteral(" | ")), QString());
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(details && details->isVisible());
        QCOMPARE(qb::test::narrowColumns(*details), QList<int>());
        qb::test::saveArtifact(dialog->grab().toImage(),
                               QStringLiteral("ui/folder-picker-%1-%2.png")
                                   .arg(chinese ? QStringLiteral("zh") : QStringLiteral("en"),
                                        QString(QTest::currentDataTag()).section(QLatin1Char(' '), 1)));
        dialog->reject();
    }

    void confirmingAnswersWithEveryChosenFolder() {
        FileDialogFolderPicker picker;
        Answer answer;
        picker.pickFolders(kRequest, recordInto(answer));
        QFileDialog* dialog = picker.openDialog();
        dialog->setDirectory(m_dir.path());
        auto* view = fileView(*dialog, "listView");
        auto* model = dialog->findChild<QFileSystemModel*>();
        QVERIFY(model);
        QTRY_COMPARE(model->rowCount(model->index(m_dir.path())), 3);
        for (const char* name : {"Alpha", "Gamma"}) {
            const QModelIndex shown =
                dialog->proxyModel()->mapFromSource(model->index(m_dir.filePath(QLatin1String(name))));
            view->selectionModel()->select(shown, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        QVERIFY(confirmButton(*dialog)->isEnabled());
        qb::test::saveArtifact(dialog->grab().toImage(), QStringLiteral("ui/folder-picker.png"));
        QTest::mouseClick(confirmButton(*dialog), Qt::LeftButton);

        QCOMPARE(answer.count, 1);
        QVERIFY(answer.folders);
        QList<QUrl> chosen = *answer.folders;
        std::sort(chosen.begin(), chosen.end());
        QCOMPARE(chosen, (QList<QUrl>{QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("Alpha"))),
                                      QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("Gamma")))}));
        QVERIFY(!picker.isOpen());
    }

    void cancellingAnswersWithNothing() {
        FileDialogFolderPicker picker;
        Answer answer;
        picker.pickFolders(kRequest, recordInto(answer));
        QTest::keyClick(picker.openDialog(), Qt::Key_Escape);
        QCOMPARE(answer.count, 1);
        QVERIFY(!answer.folders);
        QVERIFY(!picker.isOpen());
    }

    void aSecondRequestWhileOpenIsTurnedDownAtOnce() {
        FileDialogFolderPicker picker;
        Answer first;
        Answer second;
        picker.pickFolders(kRequest, recordInto(first));
        QFileDialog* dialog = picker.openDialog();
        picker.pickFolders(kRequest, recordInto(second));
        QCOMPARE(second.count, 1);
        QVERIFY(!second.folders);
        QCOMPARE(first.count, 0);
        QCOMPARE(picker.openDialog(), dialog);
        dialog->reject();
        QCOMPARE(first.count, 1);
    }

    void goingAwayWhileOpenClosesWithoutAnswering() {
        Answer answer;
        QPointer<QFileDialog> dialog;
        {
            FileDialogFolderPicker picker;
            picker.pickFolders(kRequest, recordInto(answer));
            dialog = picker.openDialog();
        }
        QVERIFY(dialog.isNull());
        QCOMPARE(answer.count, 0);
    }
};

QB_REGISTER_TEST(FileDialogFolderPickerTest);
#include "tst_FileDialogFolderPicker.moc"
