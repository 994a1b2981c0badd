/*
 * Checks how the model records snapshots of its style draft and walks back and forth through them.
 * The caller records before a change, so an undo puts back the recorded state and moves the state
 * it replaces to the redo side. The tests cover that walk, an empty history, the limit on steps,
 * and which sticker and label end up selected. The test methods build their own fixture, so no
 * history passes from one to another.
 */
#include "support/AppModelFixture.h"
#include "support/StickerSamples.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;
using qb::test::emojiSticker;

namespace {

// Sets nothing but the text, so the id is whatever a default-constructed overlay gets; the
// selection test needs those ids to differ.
ShapeTextOverlayConfiguration label(const QString& text) {
    ShapeTextOverlayConfiguration l;
    l.text = text;
    return l;
}

} // namespace

class StyleUndoHistoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void undoAndRedoWalkTheDraft() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        StyleDraft& draft = model.styleDraft();

        // Records the classic shape before it becomes ticket. The glass material set last is not
        // recorded by hand, yet two redos bring it back, so undo itself has to keep the state it
        // leaves.
        model.recordStyleSnapshotIfNeeded();
        draft.setSelectedShape(FolderShapeOption::ticket);
        model.recordStyleSnapshotIfNeeded();
        draft.setSelectedMaterial(FolderMaterialOption::glass);

        model.undoStyleStep();
        QCOMPARE(draft.selectedShape(), FolderShapeOption::ticket);
        QCOMPARE(draft.selectedMaterial(), FolderMaterialOption::none);
        QCOMPARE(model.statusMessage(), QStringLiteral("The previous adjustment has been reverted."));
        model.undoStyleStep();
        QCOMPARE(draft.selectedShape(), FolderShapeOption::classic);
        QVERIFY(!model.undoHistory().canUndo());
        QVERIFY(model.undoHistory().canRedo());

        model.redoStyleStep();
        model.redoStyleStep();
        QCOMPARE(draft.selectedShape(), FolderShapeOption::ticket);
        QCOMPARE(draft.selectedMaterial(), FolderMaterialOption::glass);
        QCOMPARE(model.statusMessage(), QStringLiteral("The next adjustment has been restored."));
        QVERIFY(!model.undoHistory().canRedo());
    }

    void emptyHistoryDoesNothing() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.undoStyleStep();
        model.redoStyleStep();
        // An empty status shows that an undo or redo with nothing to act on does not announce a
        // step.
        QVERIFY(model.statusMessage().isEmpty());
        QVERIFY(!model.undoHistory().canUndo());
    }

    // An unchanged draft adds one entry only, but every recording ends the redo history.
    void recordingEndsTheRedoHistory() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.recordStyleSnapshotIfNeeded();
        model.recordStyleSnapshotIfNeeded();
        QCOMPARE(model.undoHistory().undoCount(), 1);

        model.styleDraft().setSelectedBorder(FolderBorderOption::dashed);
        model.undoStyleStep();
        QVERIFY(model.undoHistory().canRedo());
        model.recordStyleSnapshotIfNeeded();
        QVERIFY(!model.undoHistory().canRedo());
        QVERIFY(!model.canRedoStyleStep());
    }

    void keepsTheNewestSixtySteps() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // Records "0" to "60", which is 61 states for 60 places.
        for (int i = 0; i < 61; ++i) {
            model.styleDraft().setSystemEmoji(QString::number(i));
            model.recordStyleSnapshotIfNeeded();
        }
        QCOMPARE(model.undoHistory().undoCount(), StyleUndoHistory::kMaximumSteps);
        for (int i = 0; i < 60; ++i) {
            model.undoStyleStep();
        }
        // Step "0" was the oldest and is gone; "1" is the oldest kept.
        QCOMPARE(model.styleDraft().systemEmoji(), QStringLiteral("1"));
        QVERIFY(!model.undoHistory().canUndo());
    }

    // Whatever listens to the draft while a snapshot is put back cannot add steps.
    void restoringRecordsNoStep() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.recordStyleSnapshotIfNeeded();
        model.styleDraft().setSelectedShape(FolderShapeOption::soft);
        // Connected after the shape change, so it reacts to the undo and not to the setup. A
        // recording let through here would raise the undo count and empty the redo side, which the
        // two counts below would show.
        connect(&model.styleDraft(), &StyleDraft::changed, &model,
                [&] { model.recordStyleSnapshotIfNeeded(); });
        model.undoStyleStep();
        QCOMPARE(model.undoHistory().undoCount(), 0);
        QCOMPARE(model.undoHistory().redoCount(), 1);
    }

    void undoSelectsTheLastStickerAndLabel() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        StyleDraft& draft = model.styleDraft();
        const QList stickers{emojiSticker("🌸"), emojiSticker("🍀")};
        const QList labels{label("a"), label("b")};
        draft.setStickers(stickers);
        draft.setTextOverlays(labels);
        // Selects the first label so that ending on the last one must come from the restore and
        // not from a selection left in place.
        draft.setSelectedTextID(labels.first().id);
        model.recordStyleSnapshotIfNeeded();
        draft.setStickers({});
        draft.setTextOverlays({});

        model.undoStyleStep();
        QCOMPARE(draft.selectedStickerID(), stickers.last().id);
        QCOMPARE(draft.selectedTextID(), labels.last().id);

        // A sticker selected at recording time comes back as the selection, here the first and not
        // the last.
        draft.setSelectedStickerID(stickers.first().id);
        model.recordStyleSnapshotIfNeeded();
        draft.setSelectedStickerID(std::nullopt);
        model.undoStyleStep();
        QCOMPARE(draft.selectedStickerID(), stickers.first().id);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its generated .moc has to be included
// after it.
QB_REGISTER_TEST(StyleUndoHistoryTest);
#include "tst_StyleUndoHistory.moc"
