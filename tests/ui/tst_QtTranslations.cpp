#include "appmodel/FolderBatchPicker.h"
#include "appmodel/WorkspaceState.h"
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
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;

namespace {

bool hasChineseCharacters(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

QString cancelText(QFileDialog& dialog) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QPushButton* cancel = box ? box->button(QDialogButtonBox::Cancel) : nullptr;
    return cancel ? cancel->text() : QStringLiteral("<no cancel button>");
}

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
        QtTranslations translations([&language] { return language.language().usesChinese(); });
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
        QTRY_COMPARE(model->rowCount(model->index(folder.path())), 3);

        QCOMPARE(cancelText(*dialog), QStringLiteral("取消"));
        for (const char* label : {"lookInLabel", "fileNameLabel"}) {
            QVERIFY2(hasChineseCharacters(labelText(*dialog, label)), qPrintable(labelText(*dialog, label)));
        }
        dialog->resize(760, 520);
        QTest::qWait(50);
        QVERIFY(test::saveArtifact(dialog->grab().toImage(), QStringLiteral("ui/folder-chooser-zh.png")));

        language.set(QStringLiteral("english"));
        QVERIFY(!translations.hasChineseInstalled());
        QTRY_COMPARE(cancelText(*dialog), QStringLiteral("Cancel"));
        QCOMPARE(labelText(*dialog, "lookInLabel"), QStringLiteral("Look in:"));

        language.set(QStringLiteral("chinese"));
        QTRY_COMPARE(cancelText(*dialog), QStringLiteral("取消"));
        dialog->reject();
    }

    // Going away takes Qt's Chinese texts with it.
    void removedWhenGone() {
        {
            QtTranslations translations([] { return true; });
            QVERIFY(translations.hasChineseInstalled());
            QVERIFY(hasChineseCharacters(QCoreApplication::translate("QFileDialog", "Look in:")));
        }
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    }
};

QB_REGISTER_TEST(QtTranslationsTest);
#include "tst_QtTranslations.moc"
