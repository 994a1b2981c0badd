#include "platform/files/FolderDescriptor.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/OriginalMetadataStore.h"
#include "platform/files/OwnFileNames.h"
#include "platform/folders/ThemeIconFolder.h"
#include "support/FolderFixture.h"
#include "support/FolderSnapshot.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace Writer = qb::FolderIconWriter;
using qb::test::folderSnapshot;
using qb::test::readFile;
using qb::test::solidImage;
using qb::test::writeFile;

namespace {

constexpr int kFolders = 12;
constexpr int kRounds = 30;

// A batch in a child process, as the app runs one: journal first, then each folder.
pid_t startBatch(const Writer::EncodedIcon& icon, const QStringList& folders, const QString& journals) {
    const pid_t child = ::fork();
    if (child == 0) {
        Writer::Environment environment;
        environment.themeIcons =
            std::make_shared<qb::ThemeIconFolder>(qb::ThemeIconFolder::defaultThemePath(), true);
        environment.originalMetadata = qb::OriginalMetadataStore(qb::OriginalMetadataStore::defaultFolder());
        QList<qb::FolderBatchJournal::Entry> entries;
        for (const QString& folder : folders) {
            entries << qb::FolderBatchJournal::Entry{folder, qb::FolderDescriptor(folder).identity()};
        }
        const auto journal = qb::FolderBatchJournal::begin(journals, entries, icon);
        for (const QString& folder : folders) {
            Writer::setIcon(icon, qb::FolderDescriptor(folder), environment);
        }
        journal->leave(entries, qb::FolderBatchJournal::Leaving::whole);
        ::_exit(0);
    }
    return child;
}

// Our temporaries, of this version or an earlier one, in the folder.
QStringList temporaries(const QString& folder) {
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System)) {
        if (qb::OwnFileNames::isTemporaryName(name)) {
            found << name;
        }
    }
    return found;
}

} // namespace

// The app killed at any moment of a batch: each folder shows its old icon or the new one, never a
// half-written file, and the next start (with a session bus, as the app's) finishes the batch and
// leaves no temporary of ours behind.
class FolderApplyKillTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_folders;

private Q_SLOTS:
    void everyFolderIsUntouchedOrStyled() {
        const QByteArray ownDirectoryFile = "[Desktop Entry]\nIcon=folder-blue\n[Dolphin]\nViewMode=1\n";
        QStringList folders;
        QList<QStringList> before;
        for (int i = 0; i < kFolders; ++i) {
            const QString folder = m_folders.make(QStringLiteral("Folder %1").arg(i));
            // Half have a `.directory` of their own, which must never be lost.
            QVERIFY(i % 2 || writeFile(QDir(folder).filePath(".directory"), ownDirectoryFile));
            QVERIFY(writeFile(QDir(folder).filePath("notes.txt"), "keep me"));
            folders << folder;
            before << folderSnapshot(folder);
        }
        const QString journal = m_folders.path("batches");
        Writer::Environment restoring; // no metadata, no theme icons, no journal

        // How long a whole batch takes here, so the kills fall anywhere in it.
        const auto calibration = Writer::encode(solidImage(Qt::gray));
        QElapsedTimer timer;
        timer.start();
        int status = 0;
        QCOMPARE(::waitpid(startBatch(*calibration, folders, journal), &status, 0) > 0, true);
        const qint64 batchMicroseconds = qMax<qint64>(timer.nsecsElapsed() / 1000, 1000);
        for (int i = 0; i < kFolders; ++i) {
            QVERIFY(Writer::removeIcon(qb::FolderDescriptor(folders[i]), restoring));
            QCOMPARE(folderSnapshot(folders[i]), before[i]);
        }

        for (int round = 0; round < kRounds; ++round) {
            const auto icon = Writer::encode(solidImage(QColor::fromHsv(round * 11 % 360, 200, 200)));
            const pid_t child = startBatch(*icon, folders, journal);
            ::usleep(useconds_t(QRandomGenerator::global()->bounded(batchMicroseconds)));
            ::kill(child, SIGKILL);
            QVERIFY(::waitpid(child, &status, 0) == child);

            Writer::prepareAtStart(journal);
            // The start finishes the whole batch, in its look, once its journal was written.
            int styled = 0;
            for (int i = 0; i < kFolders; ++i) {
                const QString& folder = folders[i];
                QVERIFY2(temporaries(folder).isEmpty(), qPrintable(temporaries(folder).join(' ')));
                const QByteArray directoryFile = readFile(QDir(folder).filePath(".directory"));
                const auto entry = qb::DirectoryFileEditor::icon(directoryFile);
                const bool untouched = i % 2 ? directoryFile.isEmpty() : directoryFile == ownDirectoryFile;
                if (!untouched) {
                    // Styled: the entry names a whole picture of ours.
                    QVERIFY2(entry, directoryFile.constData());
                    const QString shown = QString::fromUtf8(*entry);
                    const QString name =
                        shown.startsWith("./") ? shown.mid(2) : QFileInfo(shown).fileName().chopped(4);
                    QVERIFY2(qb::OwnFileNames::isIconFileName(name), qPrintable(shown));
                    QVERIFY(!QImage(QDir(folder).filePath(name)).isNull());
                    QVERIFY(!shown.startsWith('/') || !QImage(shown).isNull());
                    QVERIFY2(name.startsWith(icon->fileName.chopped(4)), qPrintable(name));
                    ++styled;
                }
                // Either way, taking ours off gives back the folder as it was.
                QVERIFY(Writer::removeIcon(qb::FolderDescriptor(folder), restoring));
                QCOMPARE(folderSnapshot(folder), before[i]);
            }
            QVERIFY2(styled == 0 || styled == kFolders, qPrintable(QString::number(styled)));
        }
    }
};

QB_REGISTER_TEST(FolderApplyKillTest);
#include "tst_FolderApplyKill.moc"
