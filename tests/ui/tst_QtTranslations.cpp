/*
 * Checks that the texts Qt words itself, and the default locale, follow the app's language. One
 * test opens a real folder chooser: a language change goes by signal to the QtTranslations object
 * and on to the dialog, whose child widgets are then read back. Another compares texts from
 * before, during and after the life of a QtTranslations, and the last passes system locales to a
 * static function and needs no window. Translators and the default locale belong to the whole
 * process, so each QtTranslations here ends with its test and leaves nothing to the next.
 */
#include "appmodel/pickers/FolderBatchPicker.h"
#include "appmodel/workspace/WorkspaceState.h"
#include "platform/text/QtTranslations.h"
#include "support/LanguageFixture.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"
#include "ui/adapters/FileDialogFolderPicker.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;

namespace {

// True as soon as one character lies in the basic block of Chinese ideographs, U+4E00 to U+9FFF,
// so mixed text such as "旅行 2024" counts. Empty text gives false.
bool hasChineseCharacters(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

// Reads the button by its standard role rather than its text, since the text is what changes. A
// missing box or button gives a marker instead of a null access, so the comparison fails with a
// readable reason.
QString cancelText(QFileDialog& dialog) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QPushButton* cancel = box ? box->button(QDialogButtonBox::Cancel) : nullptr;
    return cancel ? cancel->text() : QStringLiteral("<no cancel button>");
}

// The marker for a missing label has no Chinese characters, so the Chinese check fails on it too
// and prints which name was not found.
QString labelText(QFileDialog& dialog, const char* name) {
    auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The folder chooser as the app opens it in Chinese: the title and the button from the app, and
    // Qt's own labels and Cancel in Chinese too. Switching to English turns Qt's texts at once, in the
    // open dialog as well, and back.
    void folderChooserReadsTheLanguageInForce() {
        test::LanguageFixture language(QStringLiteral("chinese"));
        // The function holds the fixture by reference and reads the language at each call, so the
        // fixture has to outlive the translations. Declaring it first ensures that, as locals are
        // destroyed in reverse order.
        QtTranslations translations([&language] { return language.language().usesChinese(); });
        // Both objects live in this thread, so the slot runs inside set(); that is why
        // hasChineseInstalled() can be checked right after a switch without waiting.
        QObject::connect(&language.language(), &AppLanguage::changed, &translations,
                         &QtTranslations::languageChanged);
        QVERIFY(translations.hasChineseInstalled());

        WorkspaceState workspace;
        FileDialogFolderPicker picker;
        FolderBatchPicker batch(&picker, workspace, language, language.defaults());
        QVERIFY(batch.present(
            true, [](const QList<QUrl>&) {}, [] {}));
        QFileDialog* dialog = picker.openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("选择要批量应用的文件夹"));

        QTemporaryDir folder;
        for (const char* name : {"照片", "Projects", "旅行 2024"}) {
            QVERIFY(QDir(folder.path()).mkdir(QString::fromUtf8(name)));
        }
        dialog->setDirectory(folder.path());
        auto* model = dialog->findChild<QFileSystemModel*>();
        QVERIFY(model);
        // QFileSystemModel reads a directory in a background thread, so the rows arrive later; the
        // wait ends once the three folders made above are listed.
        QTRY_COMPARE(model->rowCount(model->index(folder.path())), 3);

        QCOMPARE(cancelText(*dialog), QStringLiteral("取消"));
        for (const char* label : {"lookInLabel", "fileNameLabel"}) {
            QVERIFY2(hasChineseCharacters(labelText(*dialog, label)), qPrintable(labelText(*dialog, label)));
        }
        dialog->resize(760, 520);
        // Runs the event loop so the new size is laid out and painted before the picture is taken.
        QTest::qWait(50);
        QVERIFY(test::saveArtifact(dialog->grab().toImage(), QStringLiteral("ui/folder-chooser-zh.png")));

        language.set(QStringLiteral("english"));
        QVERIFY(!translations.hasChineseInstalled());
        // Open widgets learn of a new language through events, so the button is polled until its
        // text has turned.
        QTRY_COMPARE(cancelText(*dialog), QStringLiteral("Cancel"));
        QCOMPARE(labelText(*dialog, "lookInLabel"), QStringLiteral("Look in:"));

        language.set(QStringLiteral("chinese"));
        QTRY_COMPARE(cancelText(*dialog), QStringLiteral("取消"));
        // Closes the chooser while the picker, the batch and the temporary folder are still alive.
        dialog->reject();
    }

    // Qt's catalogue and the texts it leaves out (the type of a folder in the file dialogs) in
    // Chinese while installed; going away takes them with it, and the locale back to the system's.
    void removedWhenGone() {
        // Taken before any translation is installed, as the reference for afterwards. The third
        // argument is part of the lookup key: without the same "All other platforms", the folder
        // text would be looked up as a different entry.
        const QStringList english{
            QCoreApplication::translate("QFileDialog", "Look in:"),
            QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms")};
        {
            // The inner block sets the lifetime: its closing brace destroys the object, and the
            // checks below it see what is left.
            QtTranslations translations([] { return true; });
            QVERIFY(translations.hasChineseInstalled());
            QVERIFY(hasChineseCharacters(QCoreApplication::translate("QFileDialog", "Look in:")));
            QCOMPARE(
                QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
                QStringLiteral("文件夹"));
            // A default-constructed QLocale is the process-wide default, so this reads what the
            // object has set.
            QCOMPARE(QLocale().language(), QLocale::Chinese);
        }
        // The reference must be the English source texts; if a translator had been active earlier,
        // the two comparisons below would prove nothing about removal.
        QCOMPARE(english, (QStringList{"Look in:", "Folder"}));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), english[0]);
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
                 english[1]);
        QCOMPARE(QLocale(), QLocale::system());
    }

    // What Qt words from the default locale (file types, sizes, dates) follows the window's language;
    // the system's own locale serves where it speaks that language, for its region's formats.
    void localeFollowsTheWindowsLanguage_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Chinese on English") << true << "en_US"
                                            << "zh_CN";
        // "C" speaks neither language, so both directions fall back: zh_CN for Chinese here, en_US
        // for English in the last row.
        QTest::newRow("Chinese on C") << true << "C"
                                      << "zh_CN";
        QTest::newRow("Chinese on Simplified Chinese") << true << "zh_SG"
                                                       << "zh_SG";
        // Sharing the language is not enough, the script counts too: zh_SG is Simplified and is
        // kept, zh_TW is Traditional and gives way to zh_CN.
        QTest::newRow("Chinese on Traditional Chinese") << true << "zh_TW"
                                                        << "zh_CN";
        QTest::newRow("English on British English") << false << "en_GB"
                                                    << "en_GB";
        QTest::newRow("English on Chinese") << false << "zh_CN"
                                            << "en_US";
        QTest::newRow("English on German") << false << "de_DE"
                                           << "en_US";
        QTest::newRow("English on C") << false << "C"
                                      << "en_US";
    }
    void localeFollowsTheWindowsLanguage() {
        QFETCH(bool, chinese);
        QFETCH(QString, system);
        // The system locale is passed in, so the rows give the same result on any machine. QTEST
        // compares with the "expected" column of the current row.
        QTEST(QtTranslations::localeFor(chinese, QLocale(system)).name(), "expected");
    }
};

QB_REGISTER_TEST(QtTranslationsTest);
#include "tst_QtTranslations.moc"
