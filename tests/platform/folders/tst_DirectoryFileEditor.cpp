/*
 * Feeds `.directory` contents as bytes through the editor's setIcon, icon, removeIcon and
 * restoreIcon; no file is touched. The central rule is a round trip: setting our icon and undoing
 * it must return the original bytes, with line endings, spacing and a missing final newline
 * intact. removeIcon has only the edited bytes to go by, while restoreIcon also gets the content
 * from before. Both learn which icon values are ours from the isOurs predicate.
 */
#include "platform/folders/DirectoryFileEditor.h"
#include "support/TestRegistry.h"

#include <QTest>

namespace Editor = qb::DirectoryFileEditor;

namespace {
const QByteArray kOurs = "./.quenterbloom-icon-0123456789abcdef.png";
// Matches the whole value, so another icon name with the same prefix does not count as ours here.
bool isOurs(QByteArrayView value) {
    return value == QByteArrayView(kOurs);
}
} // namespace

class DirectoryFileEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // No row has an active `Icon=` in [Desktop Entry]: setIcon would overwrite it, and removeIcon
    // could not bring it back from the edited bytes alone.
    void setThenRemoveGivesBackTheFile_data() {
        QTest::addColumn<QByteArray>("original");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("other groups only") << QByteArray("[Dolphin]\nTimestamp=2024,1,2\nVersion=4\n\n"
                                                         "[Settings]\nHiddenFilesShown=true\n");
        QTest::newRow("no final newline") << QByteArray("[Dolphin]\nViewMode=1");
        QTest::newRow("group with other keys, then another group")
            << QByteArray("# made by hand\n[Desktop Entry]\nName=Work\nIcon[de]=ordner\n#Icon=old\n\n"
                          "[Dolphin]\nViewMode=1\n");
        QTest::newRow("group last without final newline")
            << QByteArray("[X]\na=1\n[Desktop Entry]\nName=Work");
        QTest::newRow("group with a blank line only") << QByteArray("[Desktop Entry]\n\n[X]\nb=2\n");
        QTest::newRow("CRLF") << QByteArray("[Desktop Entry]\r\nName=Work\r\n[X]\r\nb=2\r\n");
        QTest::newRow("UTF-8 and odd spacing") << QByteArray("  [Desktop Entry]  \nName = 工作 \n");
        // The header must survive removal here but vanish for "no file", though in both cases our
        // icon is the group's only entry. The edited bytes therefore have to differ, which is what
        // the marker comment is for.
        QTest::newRow("empty group alone") << QByteArray("[Desktop Entry]\n");
        QTest::newRow("empty group without final newline") << QByteArray("[Dolphin]\nA=1\n[Desktop Entry]");
        QTest::newRow("empty group, then another group") << QByteArray("[Desktop Entry]\n[X]\nb=2\n");
        QTest::newRow("empty group, CRLF") << QByteArray("[X]\r\nb=2\r\n[Desktop Entry]\r\n");
        QTest::newRow("blank lines only") << QByteArray("\n\n");
    }
    void setThenRemoveGivesBackTheFile() {
        QFETCH(QByteArray, original);
        const QByteArray withIcon = Editor::setIcon(original, kOurs);
        QCOMPARE(Editor::icon(withIcon), std::optional<QByteArray>(kOurs));
        QCOMPARE(Editor::removeIcon(withIcon, isOurs), original);
        // Setting again replaces the entry instead of adding another.
        const QByteArray again = Editor::setIcon(withIcon, "./.quenterbloom-icon-ffffffffffffffff.png");
        // The counts are compared with each other, not with 1, because a row may hold the text
        // elsewhere: with `#Icon=old` both counts are 2.
        QCOMPARE(again.count("Icon="), withIcon.count("Icon="));
    }

    // With the file as it was before our first entry at hand, undoing ours gives it back byte for
    // byte, whatever it held: the person's own `Icon=`, a comment that reads like our marker.
    void restoreGivesBackTheOriginal_data() {
        // Adds the column and all rows of the round-trip test to this table, so restoring must
        // also manage every case that removal does.
        setThenRemoveGivesBackTheFile_data();
        // Setting our icon overwrites this line, so its spaces can come back only from the saved
        // content.
        QTest::newRow("own icon, odd spacing, CRLF")
            << QByteArray("[Desktop Entry]\r\n Icon = folder-music \r\n");
        QTest::newRow("a comment like our marker, last in the group")
            << QByteArray("[Desktop Entry]\nName=A\n# Quenterbloom icon; this group was empty before\n");
        QTest::newRow("a comment like our marker, alone in the group")
            << QByteArray("[Desktop Entry]\n# Quenterbloom icon; this group was empty before");
    }
    void restoreGivesBackTheOriginal() {
        QFETCH(QByteArray, original);
        // An empty original stands for no file. It goes in as nullopt and must come back as
        // nullopt, which differs from a file with no bytes.
        const std::optional<QByteArray> before =
            original.isEmpty() ? std::nullopt : std::optional<QByteArray>(original);
        const QByteArray once = Editor::setIcon(original, kOurs);
        // A second set must not hide the first: `before` is still the content from before either
        // of them.
        const QByteArray twice = Editor::setIcon(once, kOurs);
        QCOMPARE(Editor::restoreIcon(once, isOurs, before), before);
        QCOMPARE(Editor::restoreIcon(twice, isOurs, before), before);
    }

    // Changed since our entry went in (Dolphin saves its view settings into the file): only our
    // entry is undone, and the entry the file had before comes back in its place.
    void restoreUndoesOnlyOurEntryInAChangedFile_data() {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("changed");
        QTest::addColumn<QByteArray>("expected");
        // Our line gives way to ` Icon = folder-music` with its old spacing, and the [Dolphin]
        // group added since stays.
        QTest::newRow("own icon back")
            << QByteArray("[Desktop Entry]\n Icon = folder-music\n")
            << "[Desktop Entry]\nIcon=" + kOurs + "\n[Dolphin]\nViewMode=1\n"
            << QByteArray("[Desktop Entry]\n Icon = folder-music\n[Dolphin]\nViewMode=1\n");
        // The newer ViewMode=2 is kept. The [Desktop Entry] group goes with our icon, since the
        // original had no such group.
        QTest::newRow("no icon before") << QByteArray("[Dolphin]\nViewMode=1\n")
                                        << "[Dolphin]\nViewMode=2\n[Desktop Entry]\nIcon=" + kOurs + "\n"
                                        << QByteArray("[Dolphin]\nViewMode=2\n");
        // The icon was changed to `b` after ours went in, so that choice stands and the old `a` is
        // not brought back.
        QTest::newRow("no entry of ours left")
            << QByteArray("[Desktop Entry]\nIcon=a\n") << QByteArray("[Desktop Entry]\nIcon=b\n")
            << QByteArray("[Desktop Entry]\nIcon=b\n");
    }
    void restoreUndoesOnlyOurEntryInAChangedFile() {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, changed);
        QFETCH(QByteArray, expected);
        QCOMPARE(Editor::restoreIcon(changed, isOurs, original), std::optional<QByteArray>(expected));
    }

    void setIconPlacesTheEntry_data() {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty") << QByteArray() << "[Desktop Entry]\nIcon=" + kOurs + "\n";
        QTest::newRow("replaces a foreign icon in place")
            << QByteArray("[Desktop Entry]\nIcon=folder-red\nName=A\n")
            << "[Desktop Entry]\nIcon=" + kOurs + "\nName=A\n";
        // The entry joins the group's last key, and the blank line still separates the groups.
        // `Icon=x` belongs to [X] and is left alone.
        QTest::newRow("after the last entry, before blank lines")
            << QByteArray("[Desktop Entry]\nName=A\n\n[X]\nIcon=x\n")
            << "[Desktop Entry]\nName=A\nIcon=" + kOurs + "\n\n[X]\nIcon=x\n";
        QTest::newRow("keeps CRLF") << QByteArray("[Desktop Entry]\r\nName=A\r\n")
                                    << "[Desktop Entry]\r\nName=A\r\nIcon=" + kOurs + "\r\n";
        // The original has no final newline, so one is added to separate the groups and the result
        // again ends without one. Removal can thus still see that it was missing.
        QTest::newRow("appends a group")
            << QByteArray("[X]\nIcon=x") << "[X]\nIcon=x\n[Desktop Entry]\nIcon=" + kOurs;
    }
    void setIconPlacesTheEntry() {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, expected);
        QCOMPARE(Editor::setIcon(original, kOurs), expected);
    }

    // Removal reads the file once; a long group used to be rescanned for every line.
    void removesFromALongGroup() {
        QByteArray original = "[Desktop Entry]\n";
        for (int i = 0; i < 50000; ++i) {
            original += "X-Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
        }
        original += "[X]\nb=2\n";
        const QByteArray withIcon = Editor::setIcon(original, kOurs);
        // The 6 extra bytes are `Icon=` (5) and the newline (1). The group has other keys, so
        // nothing else is added.
        QCOMPARE(withIcon.size(), original.size() + kOurs.size() + 6);
        QCOMPARE(Editor::removeIcon(withIcon, isOurs), original);
    }

    void removeIconKeepsWhatIsNotOurs() {
        // Two reasons to leave an icon: the one in [Desktop Entry] is not ours, and ours sits in
        // [X], a group the editor does not treat as the folder's icon.
        const QByteArray foreign = "[Desktop Entry]\nIcon=folder-red\n[X]\nIcon=" + kOurs + "\n";
        QCOMPARE(Editor::removeIcon(foreign, isOurs), foreign);
        QCOMPARE(Editor::icon(foreign), std::optional<QByteArray>("folder-red"));
        // An icon in another group alone counts as no icon.
        QCOMPARE(Editor::icon("[X]\nIcon=x\n"), std::nullopt);
    }
};

QB_REGISTER_TEST(DirectoryFileEditorTest);
#include "tst_DirectoryFileEditor.moc"
