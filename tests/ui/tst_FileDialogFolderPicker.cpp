/*
 * Works a folder picker's dialog the way a person would, with selections, typed names, Return and
 * Escape, and checks what comes back. Each request carries a completion that records into a
 * FolderAnswer; the tests reach the live dialog through openDialog() and find its parts by Qt's
 * object names or by type. All tests share one temporary directory, filled once with three folders
 * and one file, and none of them changes its contents. QFileSystemModel lists a directory in the
 * background, so a test that needs the rows first waits for their count.
 */
#include "DialogTextFit.h"
#include "FileDialogChecks.h"
#include "appmodel/pickers/NamedFolders.h"
#include "model/AppLanguage.h"
#include "platform/settings/UserDefaults.h"
#include "platform/text/QtTranslations.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"
#include "ui/adapters/FileDialogFolderPicker.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWindow>

using qb::FileDialogFolderPicker;
using qb::FolderPickerRequest;

namespace {

// The last two fields, the start folder and the refusal check, are empty here. Tests that need
// either build a new request from the other fields.
const FolderPickerRequest kFolderRequest{
    QStringLiteral("Choose Folders to Batch Apply"),
    QStringLiteral("Only the custom icon is changed. Folder names, locations, and contents stay untouched."),
    QStringLiteral("Batch Apply"),
    QString(),
    {}};

// Count 0 means no answer yet, count 1 without folders means cancelled or turned down, and count 1
// with folders means chosen. A count above 1 would show a completion called twice, which the
// optional alone could not tell.
struct FolderAnswer {
    int count = 0;
    std::optional<QList<QUrl>> folders;
};

// The completion keeps a reference, so the answer has to exist for as long as the picker may still
// call it.
FileDialogFolderPicker::Completion recordFoldersInto(FolderAnswer& answer) {
    return [&answer](std::optional<QList<QUrl>> folders) {
        ++answer.count;
        answer.folders = std::move(folders);
    };
}

// The names "listView" and "treeView" belong to the widgets of Qt's own dialog, so a native dialog
// would give null here.
QAbstractItemView* fileView(QFileDialog& dialog, const char* name) {
    return dialog.findChild<QAbstractItemView*>(QLatin1String(name));
}

// Looks the button up by its standard role, because its text is replaced by the request's confirm
// text. Null when there is no button box or it has no Open button.
QPushButton* confirmButton(QFileDialog& dialog) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    return box ? box->button(QDialogButtonBox::Open) : nullptr;
}

// The language in force, as the app keeps it.
struct PickerLanguage {
    // The system locale is fixed to US English, so the language does not depend on the machine
    // running the test, and the defaults file lies in a temporary directory, away from the
    // person's own settings.
    explicit PickerLanguage(bool chinese)
        : defaults(QDir(settings.path()).filePath(QStringLiteral("defaults.json")))
        , language(defaults, qb::SystemLocaleSettings{
                                 {QStringLiteral("en-US")}, QStringLiteral("en_US"), QStringLiteral("US")}) {
        language.setPreference(chinese ? qb::AppLanguagePreference::chinese
                                       : qb::AppLanguagePreference::english);
    }
    // The order of these three matters: members are built in the order declared, the path of
    // defaults comes from settings, and language is built on defaults. They go away in the reverse
    // order.
    QTemporaryDir settings;
    qb::UserDefaults defaults;
    qb::AppLanguage language;
};

// Stands in for the caller's check: names what is not a folder, and keeps what it was asked about.
struct NotFolders {
    // Holds only the latest question, as each call overwrites it.
    QList<QUrl> asked;

    // An empty result means that every name is a folder. Asked about Beta and Nope, with only Beta
    // there, it returns "Nope"; two bad names come back joined by a comma and a space.
    QString operator()(const QList<QUrl>& named) {
        asked = named;
        QStringList names;
        for (const QUrl& url : named) {
            // False for a name that does not exist as well as for a plain file, so both are
            // refused in the same way.
            if (!QFileInfo(url.toLocalFile()).isDir()) {
                names << url.fileName();
            }
        }
        return names.join(QStringLiteral(", "));
    }
};

// Takes the list by value, so the caller's own list keeps its order.
QList<QUrl> sorted(QList<QUrl> urls) {
    std::sort(urls.begin(), urls.end());
    return urls;
}

// Qt Test runs initTestCase once before the other slots, and a slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. With Q_OBJECT in a .cpp file,
// the .moc include at the end is needed for the class to link.
class FileDialogFolderPickerTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The picker opened on the test's folders, answering into `answer` and checking with `check`;
    // null unless it shows.
    QFileDialog* openOnTheFolders(FileDialogFolderPicker& picker, FolderAnswer& answer, NotFolders& check) {
        // The lambda refers to the caller's check instead of handing over a copy, so that
        // check.asked can be read afterwards. Both check and answer must therefore outlive the
        // open dialog.
        picker.pickFolders({kFolderRequest.title, kFolderRequest.message, kFolderRequest.confirmText,
                            m_dir.path(), [&check](const QList<QUrl>& folders) { return check(folders); }},
                           recordFoldersInto(answer));
        QFileDialog* dialog = picker.openDialog();
        return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
    }

private Q_SLOTS:
    // The three folders give the model 3 rows. The file gets no row, as the dialog lists folders
    // only, but its name can still be typed, which the refusal tests use.
    void initTestCase() {
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            QVERIFY(QDir(m_dir.path()).mkdir(QLatin1String(name)));
        }
        QFile file(m_dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    void showsTheRequestInADirectoryDialogWithSeveralSelections() {
        QWindow parent;
        parent.show();
        FileDialogFolderPicker picker;
        // The parent is set before the dialog is opened, since the transient parent and the
        // modality are checked on the dialog as it first shows.
        picker.setParentWindow(&parent);
        FolderAnswer answer;
        picker.pickFolders(kFolderRequest, recordFoldersInto(answer));

        QFileDialog* dialog = picker.openDialog();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(picker.isOpen());
        QCOMPARE(dialog->windowTitle(), kFolderRequest.title);
        // The tests depend on this option: a native dialog has none of the child widgets they look
        // for.
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->windowHandle()->transientParent(), &parent);
        QVERIFY(confirmButton(*dialog));
        QCOMPARE(confirmButton(*dialog)->text(), kFolderRequest.confirmText);
        auto* message = dialog->findChild<QLabel*>(QStringLiteral("folderPickerMessage"));
        QVERIFY(message && message->isVisible());
        QCOMPARE(message->text(), kFolderRequest.message);
        // Qt gives both views single selection in Directory mode, so the picker has to change each
        // of them; a person can switch between the two at any time.
        for (const char* name : {"listView", "treeView"}) {
            QVERIFY(fileView(*dialog, name));
            QCOMPARE(fileView(*dialog, name)->selectionMode(), QAbstractItemView::ExtendedSelection);
        }
        // Rejecting ends the request, and its one answer arrives before reject() returns.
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
        // The part of each row's name after the space goes into the name of the saved picture, so
        // it has to differ between rows of one language.
        QTest::newRow("en apply") << false << kFolderRequest.title << "Batch Apply";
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
        // The home, the translations and the language are declared before the picker, so they are
        // in place when the dialog builds its texts and are destroyed only after it.
        const qb::test::LongNamedHome home;
        qb::QtTranslations translations([chinese] { return chinese; });
        const PickerLanguage language(chinese);
        FileDialogFolderPicker picker;
        FolderAnswer answer;
        picker.pickFolders({title,
                            chinese ? QStringLiteral("只修改自定义图标，不移动、不改名、不改文件内容。")
                                    : kFolderRequest.message,
                            confirm, m_dir.path(),
                            [&language](const QList<QUrl>& named) {
                                // Uses the app's own wording instead of NotFolders, so that the
                                // language of the refusal is tested as well.
                                return qb::namedfolders::refusal(named, language.language);
                            }},
                           recordFoldersInto(answer));
        QFileDialog* dialog = picker.openDialog();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Both sides are made canonical because a temporary directory may be reached through a
        // symbolic link, and the plain paths could then differ.
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(m_dir.path()).canonicalPath());
        // The tree view is visible only in this mode, and its columns are measured below.
        dialog->setViewMode(QFileDialog::Detail);
        auto* model = dialog->findChild<QFileSystemModel*>();
        QTRY_COMPARE(model->rowCount(model->index(m_dir.path())), 3);
        // Gives the event loop 50 ms after the last row has arrived, before texts and widths are
        // measured.
        QTest::qWait(50);

        // Joining the offending texts into one string makes a failure print them all instead of a
        // mere false.
        QCOMPARE(qb::test::foreignTexts(*dialog, chinese).join(QStringLiteral(" | ")), QString());
        QCOMPARE(qb::test::cutButtonTexts(*dialog), QStringList());
        QCOMPARE(qb::test::cutPlaces(*dialog).join(QStringLiteral(" | ")), QString());
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(details && details->isVisible());
        QCOMPARE(qb::test::narrowColumns(*details), QList<int>());
        // The row "zh restore" gives ui/folder-picker-zh-restore: the language comes from the
        // flag, and section() takes what follows the first space of the row's name.
        const QString grabName = QStringLiteral("ui/folder-picker-%1-%2")
                                     .arg(chinese ? QStringLiteral("zh") : QStringLiteral("en"),
                                          QString(QTest::currentDataTag()).section(QLatin1Char(' '), 1));
        qb::test::saveArtifact(dialog->grab().toImage(), grabName + QStringLiteral(".png"));

        // Names it cannot take are told in the same language, whole, at the usual size and a narrow one.
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        field->setFocus();
        // Only Alpha can be taken: Nope and Gone do not exist and notes.txt is a file. Three
        // refused names also make the message long enough to be worth measuring.
        QTest::keyClicks(field, R"("Alpha" "Nope" "notes.txt" "Gone")");
        QTest::keyClick(field, Qt::Key_Return);
        // Lets the label that has just appeared be laid out before it is looked at.
        QCoreApplication::processEvents();
        auto* refusal = dialog->findChild<QLabel*>(QStringLiteral("folderPickerRefusal"));
        QVERIFY(refusal && refusal->isVisible());
        QVERIFY(refusal->text().contains(QStringLiteral("“Nope”")));
        QVERIFY(refusal->text().contains(QStringLiteral("“notes.txt”")));
        QCOMPARE(qb::test::foreignTexts(*dialog, chinese).join(QStringLiteral(" | ")), QString());
        // The button stays usable after a refusal, so the person can correct the names and confirm
        // again.
        QVERIFY(confirmButton(*dialog)->isEnabled());
        // The list is filled before the first resize, so its first entry is the width the dialog
        // opened with.
        for (const int width : {dialog->width(), 600}) {
            dialog->resize(width, dialog->height());
            QCoreApplication::processEvents();
            // heightForWidth() is the height the wrapped text needs at the label's present width;
            // a smaller label would cut off its last lines.
            QVERIFY(refusal->height() >= refusal->heightForWidth(refusal->width()));
            qb::test::saveArtifact(dialog->grab().toImage(),
                                   grabName + QStringLiteral("-refused-%1.png").arg(width));
        }
        // A refusal is not an answer: the request stays open until the dialog is rejected.
        QCOMPARE(answer.count, 0);
        dialog->reject();
    }

    void confirmingAnswersWithEveryChosenFolder() {
        FileDialogFolderPicker picker;
        FolderAnswer answer;
        picker.pickFolders(kFolderRequest, recordFoldersInto(answer));
        QFileDialog* dialog = picker.openDialog();
        // The request names no start folder, so the test moves the dialog itself.
        dialog->setDirectory(m_dir.path());
        auto* view = fileView(*dialog, "listView");
        auto* model = dialog->findChild<QFileSystemModel*>();
        QVERIFY(model);
        QTRY_COMPARE(model->rowCount(model->index(m_dir.path())), 3);
        for (const char* name : {"Alpha", "Gamma"}) {
            // The views show the dialog's proxy model, so an index of the file system model must
            // be mapped before a selection model can use it. QFileDialog has no proxy unless one
            // is set, so this also relies on the picker having set one.
            const QModelIndex shown =
                dialog->proxyModel()->mapFromSource(model->index(m_dir.filePath(QLatin1String(name))));
            // Select without Clear adds to the selection, so Alpha stays selected when Gamma
            // follows.
            view->selectionModel()->select(shown, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        QVERIFY(confirmButton(*dialog)->isEnabled());
        qb::test::saveArtifact(dialog->grab().toImage(), QStringLiteral("ui/folder-picker.png"));
        QTest::mouseClick(confirmButton(*dialog), Qt::LeftButton);

        QCOMPARE(answer.count, 1);
        QVERIFY(answer.folders);
        QList<QUrl> chosen = *answer.folders;
        // Sorted because the order in which a selection is reported is not what this test is
        // about.
        std::sort(chosen.begin(), chosen.end());
        QCOMPARE(chosen, (QList<QUrl>{QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("Alpha"))),
                                      QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("Gamma")))}));
        QVERIFY(!picker.isOpen());
    }

    // Enter in the folder views: with several folders selected it chooses them all; on one it opens
    // it, as Qt's dialog does.
    void enterInTheViewsChoosesSeveralFolders_data() {
        QTest::addColumn<QString>("viewName");
        QTest::addColumn<QStringList>("selected");
        // Each list has to be in alphabetical order, because the answer is sorted before it is
        // compared with it.
        QTest::newRow("icons, several") << "listView" << QStringList{"Alpha", "Gamma"};
        QTest::newRow("details, several") << "treeView" << QStringList{"Alpha", "Beta", "Gamma"};
        QTest::newRow("icons, one opens it") << "listView" << QStringList{"Beta"};
    }
    void enterInTheViewsChoosesSeveralFolders() {
        QFETCH(QString, viewName);
        QFETCH(QStringList, selected);
        FileDialogFolderPicker picker;
        FolderAnswer answer;
        picker.pickFolders({kFolderRequest.title, kFolderRequest.message, kFolderRequest.confirmText,
                            m_dir.path(), kFolderRequest.refusal},
                           recordFoldersInto(answer));
        QFileDialog* dialog = picker.openDialog();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Return must go to the view that is showing, so the mode follows the view named in the
        // row.
        dialog->setViewMode(viewName == QLatin1String("treeView") ? QFileDialog::Detail : QFileDialog::List);
        auto* model = dialog->findChild<QFileSystemModel*>();
        QTRY_COMPARE(model->rowCount(model->index(m_dir.path())), 3);
        auto* view = dialog->findChild<QAbstractItemView*>(viewName);
        QList<QUrl> expected;
        for (const QString& name : selected) {
            const QModelIndex shown = dialog->proxyModel()->mapFromSource(model->index(m_dir.filePath(name)));
            // Moves the current item along with the selection. Return acts on the current item,
            // and a selection alone would leave it elsewhere.
            view->selectionModel()->setCurrentIndex(shown,
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
            expected << QUrl::fromLocalFile(m_dir.filePath(name));
        }
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return);

        // A single folder is entered instead of chosen: there is no answer, and the dialog's
        // directory becomes that folder. The test then has to close the dialog itself.
        if (selected.size() == 1) {
            QCOMPARE(answer.count, 0);
            QTRY_COMPARE(QDir(dialog->directory()).canonicalPath(),
                         QDir(m_dir.filePath(selected.first())).canonicalPath());
            dialog->reject();
            return;
        }
        QCOMPARE(answer.count, 1);
        QVERIFY(answer.folders);
        QCOMPARE(sorted(*answer.folders), expected);
    }

    // Names typed into the name field, several as "Alpha" "Beta": every one is chosen, or the dialog
    // stays open naming what it cannot take; once the names are put right they are chosen.
    void typedNamesAreEachChosenOrNamed_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<QString>("refusal");
        // An empty refusal column marks a row whose names are all accepted.
        QTest::newRow("two folders") << R"("Alpha" "Gamma")" << QStringList{"Alpha", "Gamma"} << "";
        QTest::newRow("three folders")
            << R"("Gamma" "Alpha" "Beta")" << QStringList{"Gamma", "Alpha", "Beta"} << "";
        QTest::newRow("one, unquoted") << "Beta" << QStringList{"Beta"} << "";
        QTest::newRow("a folder and a name not there")
            << R"("Beta" "Nope")" << QStringList{"Beta", "Nope"} << "Nope";
        // With the bad name first and a good one after it, this row shows that the whole list is
        // checked and that Alpha is not chosen alone.
        QTest::newRow("a name not there first")
            << R"("Nope" "Alpha")" << QStringList{"Nope", "Alpha"} << "Nope";
        QTest::newRow("a file") << R"("notes.txt" "Alpha")" << QStringList{"notes.txt", "Alpha"}
                                << "notes.txt";
    }
    void typedNamesAreEachChosenOrNamed() {
        QFETCH(QString, typed);
        QFETCH(QStringList, named);
        QFETCH(QString, refusal);
        FileDialogFolderPicker picker;
        FolderAnswer answer;
        NotFolders check;
        QFileDialog* dialog = openOnTheFolders(picker, answer, check);
        QVERIFY(dialog);
        auto* model = dialog->findChild<QFileSystemModel*>();
        // Waits until the folders are listed, so that the names are typed into a dialog that
        // already knows them.
        QTRY_COMPARE(model->rowCount(model->index(m_dir.path())), 3);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        field->setFocus();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);

        QList<QUrl> expected;
        for (const QString& name : named) {
            expected << QUrl::fromLocalFile(m_dir.filePath(name));
        }
        // An accepted list is compared unsorted: the answer keeps the order typed, so Gamma,
        // Alpha, Beta comes back as just that.
        if (refusal.isEmpty()) {
            QCOMPARE(answer.count, 1);
            QVERIFY(answer.folders);
            QCOMPARE(*answer.folders, expected);
            QCOMPARE(check.asked, expected);
            return;
        }
        QCOMPARE(answer.count, 0);
        QVERIFY(dialog->isVisible());
        // The check is asked about every typed name, not only the bad ones, and still in the order
        // typed.
        QCOMPARE(check.asked, expected);
        auto* line = dialog->findChild<QLabel*>(QStringLiteral("folderPickerRefusal"));
        QVERIFY(line && line->isVisible());
        QCOMPARE(line->text(), refusal);
        qb::test::saveArtifact(dialog->grab().toImage(), QStringLiteral("ui/folder-picker-refusal.png"));

        // The refused text is still in the field, and typing without clearing it would add to the
        // old names.
        field->clear();
        QTest::keyClicks(field, R"("Alpha" "Beta")");
        QTest::keyClick(field, Qt::Key_Return);
        // The count goes from 0 to 1 here, so the refused attempt left the request able to answer
        // once.
        QCOMPARE(answer.count, 1);
        QCOMPARE(*answer.folders, (QList<QUrl>{QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("Alpha"))),
                                               QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("Beta")))}));
    }

    // A folder typed with a "/" at its end, by name or whole path, is opened, not chosen: the dialog
    // shows it with the name field empty, and Return there chooses it.
    void aFolderTypedWithASlashIsOpened_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a name") << "Alpha/";
        // The placeholder stands for the shared directory's path, which the test fills in.
        QTest::newRow("a whole path") << "%1/Alpha/";
    }
    void aFolderTypedWithASlashIsOpened() {
        QFETCH(QString, typed);
        FileDialogFolderPicker picker;
        FolderAnswer answer;
        NotFolders check;
        QFileDialog* dialog = openOnTheFolders(picker, answer, check);
        QVERIFY(dialog);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        field->setFocus();
        // arg() is called only when there is a placeholder, since Qt prints a warning when it
        // finds none to replace.
        QTest::keyClicks(field, typed.contains(u'%') ? typed.arg(m_dir.path()) : typed);
        QTest::keyClick(field, Qt::Key_Return);

        const QString alpha = m_dir.filePath(QStringLiteral("Alpha"));
        QCOMPARE(answer.count, 0);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->directory().absolutePath(), alpha);
        // The field must be empty for the next step: Return with no name typed chooses the folder
        // the dialog is showing.
        QCOMPARE(field->text(), QString());

        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(answer.count, 1);
        QVERIFY(answer.folders);
        QCOMPARE(*answer.folders, QList<QUrl>{QUrl::fromLocalFile(alpha)});
    }

    void cancellingAnswersWithNothing() {
        FileDialogFolderPicker picker;
        FolderAnswer answer;
        picker.pickFolders(kFolderRequest, recordFoldersInto(answer));
        // Escape goes through the dialog's own key handling, unlike the direct reject() in other
        // tests.
        QTest::keyClick(picker.openDialog(), Qt::Key_Escape);
        QCOMPARE(answer.count, 1);
        // Cancelling gives no list at all, which is different from an empty list.
        QVERIFY(!answer.folders);
        QVERIFY(!picker.isOpen());
    }

    void aSecondRequestWhileOpenIsTurnedDownAtOnce() {
        FileDialogFolderPicker picker;
        FolderAnswer first;
        FolderAnswer second;
        picker.pickFolders(kFolderRequest, recordFoldersInto(first));
        QFileDialog* dialog = picker.openDialog();
        picker.pickFolders(kFolderRequest, recordFoldersInto(second));
        // The second completion is called before pickFolders returns, with nothing chosen, so its
        // caller is never left waiting.
        QCOMPARE(second.count, 1);
        QVERIFY(!second.folders);
        // The first request is untouched: it has no answer yet and keeps the same dialog, which
        // still answers it once when rejected.
        QCOMPARE(first.count, 0);
        QCOMPARE(picker.openDialog(), dialog);
        dialog->reject();
        QCOMPARE(first.count, 1);
    }

    void goingAwayWhileOpenClosesWithoutAnswering() {
        // Declared outside the inner block because the completion refers to it and must not
        // outlive it.
        FolderAnswer answer;
        QPointer<QFileDialog> dialog;
        {
            FileDialogFolderPicker picker;
            picker.pickFolders(kFolderRequest, recordFoldersInto(answer));
            dialog = picker.openDialog();
        }
        // QPointer turns null when its object is deleted. No events run between the end of the
        // block and this line, so the picker has to delete the dialog directly; a deferred delete
        // would fail here.
        QVERIFY(dialog.isNull());
        QCOMPARE(answer.count, 0);
    }
};

} // namespace

QB_REGISTER_TEST(FileDialogFolderPickerTest);
#include "tst_FileDialogFolderPicker.moc"
