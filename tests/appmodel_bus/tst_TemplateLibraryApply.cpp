/*
 * Drives the template library's presenter on a real application model: pick a theme and an icon,
 * ask for folders, answer through the fake chooser and look at the folders on disk. The themes
 * must be loaded and the Templates page open before the presenter is attached, which init() takes
 * care of. The presenter starts the choice, while the model runs the batch and keeps the recent
 * icons.
 */
#include "catalog/EmojiThemeCatalog.h"
#include "platform/folders/FolderIconWriter.h"
#include "support/AppModelFixture.h"
#include "support/BatchWaiting.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"
#include "ui/templates/TemplateLibraryPresenter.h"

#include <QTest>

using namespace qb;
using qb::test::hasOurIcon;

namespace {} // namespace

// The template library's apply panel on the application model: the chosen folders get the selected
// icon, and the icon becomes a recent one.
class TemplateLibraryApplyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AppModelFixture> m_fixture;
    std::unique_ptr<test::TemporaryFolders> m_folders;
    std::unique_ptr<TemplateLibraryPresenter> m_presenter;

    AppModel& model() { return m_fixture->model(); }
    QUrl folder(const QString& name) { return QUrl::fromLocalFile(m_folders->make(name)); }

private Q_SLOTS:
    void init() {
        m_fixture = std::make_unique<test::AppModelFixture>();
        // The real catalogue goes into the fixture before the model loads its themes, because the
        // tests select a theme by its title.
        m_fixture->themes = EmojiThemeCatalog::load(test::LanguageFixture());
        m_folders = std::make_unique<test::TemporaryFolders>();
        model().ensureEmojiThemesLoaded(false);
        model().navigate(WorkspacePage::templates);
        m_presenter = std::make_unique<TemplateLibraryPresenter>();
        m_presenter->setAppModel(&model());
    }
    void cleanup() {
        // The presenter was given a plain pointer to the model, so it goes before the fixture that
        // owns the model.
        m_presenter.reset();
        m_fixture.reset();
        m_folders.reset();
    }

    void theChosenFoldersGetTheSelectedIconEvenFromRestoreMode() {
        m_presenter->selectTheme(QStringLiteral("海盐蓝调"));
        // Takes the id of the fourth grid item, so the test doesn't depend on a particular icon of
        // the theme.
        const QString icon = m_presenter->gridItems().at(3).toMap().value(QStringLiteral("id")).toString();
        m_presenter->selectIcon(icon);
        model().workspace().setMode(ActionMode::restore);

        m_presenter->startFolderChoice();
        // Starting the choice leaves restore mode by itself; otherwise the chosen folders would
        // lose their icons instead of getting one.
        QCOMPARE(model().workspace().mode(), ActionMode::colorize);
        QCOMPARE(m_fixture->folderPicker.requests().size(), 1);
        const QUrl first = folder(QStringLiteral("First"));
        const QUrl second = folder(QStringLiteral("Second folder"));
        QVERIFY(test::afterBatch(model().applyWorkflow(), [&] {
            m_fixture->folderPicker.choose({first, second});
        }));
        QTRY_VERIFY(hasOurIcon(first) && hasOurIcon(second));
        QCOMPARE(model().favorites().recentEmojiIconIDs().value(0), icon);
    }

    void aCancelledChoiceChangesNothing() {
        const QUrl untouched = folder(QStringLiteral("Untouched"));
        m_presenter->startFolderChoice();
        m_fixture->folderPicker.cancel();
        QVERIFY(!hasOurIcon(untouched));
        // Asking for folders is not enough to make an icon recent; a cancelled choice leaves the
        // list empty.
        QVERIFY(model().favorites().recentEmojiIconIDs().isEmpty());
    }
};

QB_REGISTER_TEST(TemplateLibraryApplyTest);
#include "tst_TemplateLibraryApply.moc"
