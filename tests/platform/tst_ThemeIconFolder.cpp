#include "platform/FolderDescriptor.h"
#include "platform/FolderIconWriter.h"
#include "platform/OwnFileNames.h"
#include "platform/ThemeIconFolder.h"
#include "support/FolderFixture.h"
#include "support/LockHeldElsewhere.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QTest>
#include <thread>

namespace Writer = qb::FolderIconWriter;
using qb::ThemeIconFolder;
using qb::test::solidImage;
using namespace std::chrono_literals;

class ThemeIconFolderTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_folders;

private Q_SLOTS:
    void init() { QDir(ThemeIconFolder::defaultThemePath()).removeRecursively(); }

    // Once a wait for the theme lock ran out, the batch only tries it: a later call that waited
    // would get the lock let go just after it began; it fails at once instead, and once the lock
    // is free the one try takes it.
    void aHeldThemeLockCostsOneWait() {
        ThemeIconFolder theme(ThemeIconFolder::defaultThemePath(), true);
        QVERIFY(theme.isOpen());
        const QString folder = m_folders.make(QStringLiteral("Waiting"));
        const qb::FolderDescriptor opened(folder);
        const auto icon = Writer::encode(solidImage(Qt::darkGreen));
        const auto place = [&] { return theme.place(opened.fd(), icon->fileName, icon->pngBytes); };
        qb::test::LockHeldElsewhere holder(QDir(theme.path()).filePath(qb::OwnFileNames::themeLockName));
        QVERIFY(holder.isHeld());

        QCOMPARE(place(), ThemeIconFolder::Placement::failed);
        std::thread releaser([&holder] {
            std::this_thread::sleep_for(500ms);
            holder.release();
        });
        const ThemeIconFolder::Placement whileHeld = place();
        releaser.join();
        QCOMPARE(whileHeld, ThemeIconFolder::Placement::failed);
        QCOMPARE(place(), ThemeIconFolder::Placement::shared);
    }
};

QB_REGISTER_TEST(ThemeIconFolderTest);
#include "tst_ThemeIconFolder.moc"
