/*
 * Checks the image picker's name filter, the rule for using the desktop's portal chooser, and the
 * picker's dialog in English and Chinese. Where a dialog is opened, pickImages gets a completion
 * that records into an ImageAnswer, and the test then works the dialog it gets from openDialog().
 * Accepting or rejecting answers before the call returns, so the count can be compared on the next
 * line. The pictures are real files, written to temporary directories that belong to a single run
 * of a test.
 */
#include "DialogTextFit.h"
#include "FileDialogChecks.h"
#include "platform/text/QtTranslations.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"
#include "ui/adapters/DesktopFileChooser.h"
#include "ui/adapters/FileDialogImagePicker.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using qb::FileDialogImagePicker;
using qb::ImagePickerRequest;

namespace {

// The last field, startFolder, is empty; a test that needs one sets it on a copy.
const ImagePickerRequest kImageRequest{QStringLiteral("Import My Image Assets"),
                                       QStringLiteral("Import Assets"), QStringLiteral("Images"), QString()};

// A small picture that reads.
QString savePicture(const QString& path) {
    // The pixels of a new QImage are uninitialised, hence the fill. save() picks the format from
    // the path's suffix, and a failed save gives an empty string for the caller to test.
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image.save(path) ? path : QString();
}

// The count tells a request still open (0) from one cancelled or turned away (1, without files),
// and would show a completion called twice.
struct ImageAnswer {
    int count = 0;
    std::optional<QList<QUrl>> files;
};

// Keeps a reference to the answer, which must exist for as long as the picker may call the
// completion.
FileDialogImagePicker::Completion recordFilesInto(ImageAnswer& answer) {
    return [&answer](std::optional<QList<QUrl>> files) {
        ++answer.count;
        answer.files = std::move(files);
    };
}

} // namespace

// Has no members: each test makes what it needs, so the tests do not depend on the order they run
// in.
class FileDialogImagePickerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filtersToReadableImageTypes() {
        // Static, so the filter can be checked without opening a dialog. The result is the label
        // followed by the patterns in brackets, in the form Qt's name filters use.
        const QString filter = FileDialogImagePicker::imageNameFilter(QStringLiteral("图片"));
        QVERIFY2(filter.startsWith(QStringLiteral("图片 (*.")), qPrintable(filter));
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
        // The sandbox flag outweighs the theme: gtk3 alone gives false, but gtk3 inside a sandbox
        // gives true. Outside a sandbox only the three portal keys give true.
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
        // QTEST reads the expected value from the "wanted" column itself, so that column is not
        // fetched above.
        QTEST(qb::filechooser::portalChooserWanted(theme, sandbox), "wanted");
    }

    // In either language, in the folder asked for, with a folder and a picture in it: every text
    // reads in that language (the type filter, and each entry's size, type and date too), every
    // button and every place of the side bar reads whole.
    void everyTextReadsWholeInTheLanguage_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void everyTextReadsWholeInTheLanguage() {
        QFETCH(bool, chinese);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Trip")));
        QVERIFY(!savePicture(folder.filePath(QStringLiteral("beach.png"))).isEmpty());
        // The home and the translations come before the picker, so they are in place when the
        // dialog builds its texts and outlast it.
        const qb::test::LongNamedHome home;
        qb::QtTranslations translations([chinese] { return chinese; });
        FileDialogImagePicker picker;
        ImageAnswer answer;
        ImagePickerRequest request =
            chinese ? ImagePickerRequest{QStringLiteral("导入我的图片素材"), QStringLiteral("导入素材"),
                                         QStringLiteral("图片"), QString()}
                    : kImageRequest;
        // The folder is made anew for each row, so its path can only be filled in now, on this
        // copy.
        request.startFolder = folder.path();
        picker.pickImages(request, recordFilesInto(answer));
        QFileDialog* dialog = picker.openDialog();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        dialog->setViewMode(QFileDialog::Detail);
        auto* model = dialog->findChild<QFileSystemModel*>();
        // Two rows are the folder Trip and beach.png: this dialog lists files as well as folders.
        // Column 2, awaited next, is the type column of QFileSystemModel.
        QTRY_COMPARE(model->rowCount(model->index(folder.path())), 2);
        // The size, type and date of each entry come in after its name.
        QTRY_VERIFY(!model->index(folder.filePath(QStringLiteral("beach.png")))
                         .siblingAtColumn(2)
                         .data()
                         .toString()
                         .isEmpty());
        // Gives the event loop another 50 ms before the texts are collected and measured.
        QTest::qWait(50);
        QCOMPARE(qb::test::foreignTexts(*dialog, chinese).join(QStringLiteral(" | ")), QString());
        QCOMPARE(qb::test::cutButtonTexts(*dialog), QStringList());
        QCOMPARE(qb::test::cutPlaces(*dialog).join(QStringLiteral(" | ")), QString());
        QCOMPARE(qb::test::cutFileTypes(*dialog), QStringList());
        qb::test::saveArtifact(
            dialog->grab().toImage(),
            QStringLiteral("ui/image-picker-%1.png").arg(QLatin1String(QTest::currentDataTag())));
        // Closing the dialog is what produces the answer, and it must come exactly once.
        dialog->reject();
        QCOMPARE(answer.count, 1);
    }

    void answersOnceWithTheChosenFilesOrNothing() {
        QTemporaryDir dir;
        for (const char* name : {"a.png", "b.png"}) {
            QVERIFY(!savePicture(dir.filePath(QLatin1String(name))).isEmpty());
        }

        FileDialogImagePicker picker;
        ImageAnswer answer;
        picker.pickImages(kImageRequest, recordFilesInto(answer));
        QFileDialog* dialog = picker.openDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), kImageRequest.title);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
        auto* box = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(box && box->button(QDialogButtonBox::Open));
        QCOMPARE(box->button(QDialogButtonBox::Open)->text(), kImageRequest.confirmText);

        // A second request while the first is open is turned away at once.
        ImageAnswer refused;
        // The refused request is answered inside this call, so its count is already 1 on the next
        // line, while the first dialog stays open and is used below.
        picker.pickImages(kImageRequest, recordFilesInto(refused));
        QCOMPARE(refused.count, 1);
        QVERIFY(!refused.files);

        // The request has no start folder, so the dialog is moved to the pictures before they are
        // named.
        dialog->setDirectory(dir.path());
        // Several names go in as one string, each in quotes, which is how Qt's dialog reads more
        // than one file.
        dialog->selectFile(QStringLiteral("\"a.png\" \"b.png\""));
        // accept() is protected in QFileDialog, but as a slot it can be invoked by name. On the
        // same thread the call is direct, so the answer is there when it returns.
        QMetaObject::invokeMethod(dialog, "accept");
        QCOMPARE(answer.count, 1);
        QVERIFY(answer.files);
        QCOMPARE(answer.files->size(), 2);
        QVERIFY(!picker.isOpen());

        // The same picker takes a new request once the last one has been answered, and this one
        // ends without files.
        ImageAnswer cancelled;
        picker.pickImages(kImageRequest, recordFilesInto(cancelled));
        picker.openDialog()->reject();
        QCOMPARE(cancelled.count, 1);
        QVERIFY(!cancelled.files);
    }
};

QB_REGISTER_TEST(FileDialogImagePickerTest);
#include "tst_FileDialogImagePicker.moc"
