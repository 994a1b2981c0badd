#pragma once

#include "ui/templates/TemplateIconPreview.h"
#include "ui/templates/TemplateLibraryRules.h"
#include "ui/templates/TemplateThemeFilter.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace qb {

class AppModel;

// What the template library page shows, in the language in force, and what its controls do. The page
// binds to these properties and forwards clicks; selection and favourites live in the model, only the
// filter and the preview belong to the page and start afresh with it.
class TemplateLibraryPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* appModel READ appModelObject WRITE setAppModelObject NOTIFY appModelChanged)

    // Sidebar.
    Q_PROPERTY(QString libraryTitle READ libraryTitle NOTIFY textsChanged)
    Q_PROPERTY(QString librarySubtitle READ librarySubtitle NOTIFY textsChanged)
    Q_PROPERTY(QString libraryDescription READ libraryDescription NOTIFY textsChanged)
    Q_PROPERTY(QString selectedThemeFilter READ selectedThemeFilterText NOTIFY sidebarChanged)
    // Rows of {id, title, selected}.
    Q_PROPERTY(QVariantList filterRows READ filterRows NOTIFY sidebarChanged)
    // The sections that show themes: {title, caption, count, themes: [{id, title, subtitle,
    // representativePath}]}. The highlight is apart, so a click does not rebuild the list.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sidebarChanged)
    // The sidebar row with this id is highlighted; empty for none.
    Q_PROPERTY(QString highlightedThemeID READ highlightedThemeID NOTIFY selectionChanged)

    // Content column.
    Q_PROPERTY(bool hasTheme READ hasTheme NOTIFY contentChanged)
    Q_PROPERTY(QString emptyCatalogText READ emptyCatalogText NOTIFY textsChanged)
    Q_PROPERTY(QString themeTitle READ themeTitle NOTIFY contentChanged)
    Q_PROPERTY(QString themeDescription READ themeDescription NOTIFY contentChanged)
    Q_PROPERTY(bool themeIsFavorite READ themeIsFavorite NOTIFY contentChanged)
    Q_PROPERTY(QString themeFavoriteTitle READ themeFavoriteTitle NOTIFY contentChanged)
    Q_PROPERTY(QString themeFavoriteSymbol READ themeFavoriteSymbol NOTIFY contentChanged)
    // {symbol, title}
    Q_PROPERTY(QVariantList headerChips READ headerChips NOTIFY contentChanged)
    Q_PROPERTY(bool isCharacterTheme READ isCharacterTheme NOTIFY contentChanged)
    Q_PROPERTY(QString bannerLabel READ bannerLabel NOTIFY contentChanged)
    Q_PROPERTY(QStringList bannerIconPaths READ bannerIconPaths NOTIFY contentChanged)
    Q_PROPERTY(bool showsFeaturedStrip READ showsFeaturedStrip NOTIFY contentChanged)
    Q_PROPERTY(QString featuredTitle READ featuredTitle NOTIFY contentChanged)
    // {id, title, imagePath}
    Q_PROPERTY(QVariantList featuredItems READ featuredItems NOTIFY contentChanged)
    Q_PROPERTY(QVariantList gridItems READ gridItems NOTIFY contentChanged)
    // The icon cards and featured buttons with this id are highlighted; empty for none.
    Q_PROPERTY(QString highlightedIconID READ highlightedIconID NOTIFY selectionChanged)

    Q_PROPERTY(QString iconsScrollBarName READ iconsScrollBarName NOTIFY textsChanged)
    Q_PROPERTY(QString applyScrollBarName READ applyScrollBarName NOTIFY textsChanged)

    // Apply panel.
    Q_PROPERTY(QString applyOverline READ applyOverline NOTIFY textsChanged)
    Q_PROPERTY(QString applyTitle READ applyTitle NOTIFY textsChanged)
    Q_PROPERTY(bool hasSelectedIcon READ hasSelectedIcon NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedIconTitle READ selectedIconTitle NOTIFY selectionChanged)
    Q_PROPERTY(bool iconIsFavorite READ iconIsFavorite NOTIFY selectionChanged)
    Q_PROPERTY(QString iconFavoriteTitle READ iconFavoriteTitle NOTIFY selectionChanged)
    Q_PROPERTY(QString iconFavoriteSymbol READ iconFavoriteSymbol NOTIFY selectionChanged)
    Q_PROPERTY(QString dropExplanation READ dropExplanation NOTIFY textsChanged)
    Q_PROPERTY(QString applyButtonTitle READ applyButtonTitle NOTIFY textsChanged)
    Q_PROPERTY(QString refreshHint READ refreshHint NOTIFY textsChanged)
    // The selected icon as a folder icon; the tinted home folder until the first preview is ready.
    Q_PROPERTY(QImage previewImage READ previewImage NOTIFY previewChanged)

public:
    explicit TemplateLibraryPresenter(QObject* parent = nullptr);
    TemplateLibraryPresenter(TemplateLibraryRules rules, QObject* parent = nullptr);

    QObject* appModelObject() const;
    void setAppModelObject(QObject* model);
    void setAppModel(AppModel* model);

    const TemplateLibraryRules& rules() const { return m_rules; }
    TemplateThemeFilter selectedThemeFilter() const { return m_filter; }

    QString libraryTitle() const;
    QString librarySubtitle() const;
    QString libraryDescription() const;
    QString selectedThemeFilterText() const { return templatethemefilters::rawValue(m_filter); }
    QVariantList filterRows() const { return m_filterRows; }
    QVariantList sections() const { return m_sections; }
    QString highlightedThemeID() const { return m_highlightedThemeID; }

    bool hasTheme() const { return m_hasTheme; }
    QString emptyCatalogText() const;
    QString themeTitle() const { return m_themeTitle; }
    QString themeDescription() const { return m_themeDescription; }
    bool themeIsFavorite() const { return m_themeIsFavorite; }
    QString themeFavoriteTitle() const;
    QString themeFavoriteSymbol() const;
    QVariantList headerChips() const { return m_headerChips; }
    bool isCharacterTheme() const { return m_isCharacterTheme; }
    QString bannerLabel() const;
    QStringList bannerIconPaths() const { return m_bannerIconPaths; }
    bool showsFeaturedStrip() const { return !m_featuredItems.isEmpty(); }
    QString featuredTitle() const;
    QVariantList featuredItems() const { return m_featuredItems; }
    QVariantList gridItems() const { return m_gridItems; }
    QString highlightedIconID() const { return m_highlightedIconID; }

    QString iconsScrollBarName() const;
    QString applyScrollBarName() const;
    QString applyOverline() const;
    QString applyTitle() const;
    bool hasSelectedIcon() const { return m_hasSelectedIcon; }
    QString selectedIconTitle() const;
    bool iconIsFavorite() const { return m_iconIsFavorite; }
    QString iconFavoriteTitle() const;
    QString iconFavoriteSymbol() const;
    QString dropExplanation() const;
    QString applyButtonTitle() const;
    QString refreshHint() const;
    QImage previewImage() const;
    // True once a preview of an icon (or its fallback) has been stored.
    bool hasPreview() const { return !m_preview.image().isNull(); }

    // Stores the filter; when the selected theme does not pass it, selects the first theme shown.
    void selectThemeFilter(TemplateThemeFilter filter);
    Q_INVOKABLE void selectThemeFilter(const QString& rawFilter);
    // A sidebar row: the theme and its first icon; the filter stays.
    Q_INVOKABLE void selectTheme(const QString& themeID);
    // A card or featured button: only the icon id changes.
    Q_INVOKABLE void selectIcon(const QString& iconID);
    Q_INVOKABLE void toggleThemeFavorite();
    Q_INVOKABLE void toggleIconFavorite();
    // The drop area's click and the apply button: colourise mode, then the folder chooser.
    Q_INVOKABLE void startFolderChoice();

Q_SIGNALS:
    void appModelChanged();
    void textsChanged();
    void sidebarChanged();
    void contentChanged();
    void selectionChanged();
    void previewChanged();

private:
    const AppLanguage& language() const;
    // After a catalogue or filter change: sidebar, content, selection and preview.
    void refresh();
    // After a selection or favourite change.
    void refreshSelected();
    void refreshEverything();
    void refreshSidebar();
    void refreshContent();
    void refreshSelection();
    bool isFavoriteTheme(const std::optional<EmojiThemeCategory>& theme) const;

    TemplateLibraryRules m_rules;
    QPointer<AppModel> m_model;
    TemplateThemeFilter m_filter = TemplateThemeFilter::all;

    QVariantList m_filterRows;
    QVariantList m_sections;
    bool m_hasTheme = false;
    QString m_themeID;
    QString m_themeTitle;
    QString m_themeDescription;
    bool m_themeIsFavorite = false;
    QVariantList m_headerChips;
    bool m_isCharacterTheme = false;
    QStringList m_bannerIconPaths;
    QVariantList m_featuredItems;
    QVariantList m_gridItems;
    QString m_highlightedThemeID;
    QString m_highlightedIconID;
    bool m_hasSelectedIcon = false;
    QString m_selectedIconTitle;
    bool m_iconIsFavorite = false;

    TemplateIconPreview m_preview;
};

} // namespace qb
