#include "DialogTextFit.h"
#include "platform/text/QtTranslations.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"
#include "ui/adapters/DesktopFileChooser.h"
#include "ui/adapters/FileDialogImagePicker.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using qb::FileDialogImagePicker;
using qb::ImagePickerRequest;

namespace {

const ImagePickerRequest kRequest{QStringLiteral("Import My Image Assets"), QStringLiteral("Import Assets")};

struct Answer {
    int count = 0;
    std::optional<QList<QUrl>> files;
};

FileDialogImagePicker::Completion recordInto(Answer& answer) {
    return [&answer](std::optional<QList<QUrl>> files) {
        ++answer.count;
        answer.files = std::move(files);
    };
}

} // namespace

class FileDialogImagePickerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filtersToReadableImageTypes() {
        const QString filter = FileDialogImagePicker::imageNameFilter();
        for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.bmp"}) {
            QVERIFY2(filter.contains(QLatin1String(pattern)), qPrintable(filter));
        }
        QVERIFY(!filter.contains(QLatin1String("*.txt")));
    }

    // Qt hands the dialogs to the desktop's chooser where its portal theme is asked for or a sandbox
    // leaves no other way to the person's files; anywhere else Qt's own dialog shows.
    void portalChooserWhereQtUsesIt_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("sandbox");
        QTest::addColumn<bool>("wanted");
        QTest::newRow("nothing set") << "" << false << false;
        QTest::newRow("portal theme") << "xdgdesktopportal" << false << true;
        QTest::newRow("flatpak key") << "flatpak" << false << true;
        QTest::newRow("snap key") << "snap" << false << true;
        QTest::newRow("gtk3 theme") << "gtk3" << false << false;
        QTest::newRow("kde theme") << "kde" << false << false;
        QTest::newRow("sandbox") << "" << true << true;
        QTest::newRow("sandbox, gtk3 asked") << "gtk3" << true << true;
    }
    void portalChooserWhereQtUsesIt() {
        QFETCH(QString, theme);
        QFETCH(bool, sandbox);
        QTEST(qb::filechooser::portalChooserWanted(theme, sandbox), "wanted");
    }

    void everyButtonTextShowsWhole_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void everyButtonTextShowsWhole() {
        QFETCH(bool, chinese);
        qb::QtTranslations translations([chinese] { return chinese; });
        FileDialogImagePicker picker;
        Answer answer;
        picker.pickImages(
            chinese ? ImagePickerRequest{QStringLiteral("导入我的图片素材"), QStringLiteral("导入素材")}
                    : kRequest,
            recordInto(answer));
        QFileDialog* dialog = picker.openDialog();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(50);
        QCOMPARE(qb::test::cutButtonTexts(*dialog), QStringList());
        qb::test::saveArtifact(
            dialog->grab().toImage(),
            QStringLiteral("ui/image-picker-%1.png").arg(QLatin1String(QTest::currentDataTag())));
        dialog->reject();
        QCOMPARE(answer.count, 1);
    }

    void answersOnceWithTheChosenFilesOrNothing() {
        QTemporaryDir dir;
        QStringList paths;
        for (const char* name : {"a.png", "b.png"}) {
            QImage image(8, 8, QImage::Format_ARGB32);
            image.fill(Qt::red);
            paths.append(dir.filePath(QLatin1String(name)));
            QVERIFY(image.save(paths.last()));
        }

        FileDialogImagePicker picker;
        Answer answer;
        picker.pickImages(kRequest, recordInto(answer));
        QFileDialog* dialog = picker.openDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), kRequest.title);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
        auto* box = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(box && box->button(QDialogButtonBox::Open));
        QCOMPARE(box->button(QDialogButtonBox::Open)->text(), kRequest.confirmText);

        // A second request while the first is open is turned away at once.
        Answer refused;
        picker.pickImages(kRequest, recordInto(refused));
        QCOMPARE(refused.count, 1);
        QVERIFY(!refused.files);

        dialog->setDirectory(dir.path());
        dialog->selectFile(QStringLiteral("\"a.png\" \"b.png\""));
        QMetaObject::invokeMethod(dialog, "accept");
        QCOMPARE(answer.count, 1);
        QVERIFY(answer.files);
        QCOMPARE(answer.files->size(), 2);
        QVERIFY(!picker.isOpen());

        Answer cancelled;
        picker.pickImages(kRequest, recordInto(cancelled));
        picker.openDialog()->reject();
        QCOMPARE(cancelled.count, 1);
        QVERIFY(!cancelled.files);
    }
};

QB_REGISTER_TEST(FileDialogImagePickerTest);
#include "tst_FileDialogImagePicker.moc"
