#pragma once

#include "ui/favorites/FavoritesLayout.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace qb {

class AppModel;

// What the favourites page shows and does: its texts, the counter cards, the groups of the selected
// section with one map per card, the empty state, and the open, batch-apply and delete actions of
// every card, each addressed by group key and item id. The page only binds and forwards.
class FavoritesPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* appModel READ appModelObject WRITE setAppModel NOTIFY appModelChanged)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY contentChanged)
    Q_PROPERTY(QVariantList statCards READ statCards NOTIFY contentChanged)
    Q_PROPERTY(QVariantList groups READ groups NOTIFY contentChanged)
    Q_PROPERTY(QVariantMap emptyState READ emptyState NOTIFY contentChanged)
    Q_PROPERTY(bool showsScopeNote READ showsScopeNote NOTIFY contentChanged)
public:
    explicit FavoritesPresenter(QObject* parent = nullptr);

    // The page is made with the model; when stored favourites or recent icons need the theme catalogue
    // to be shown, it is loaded then.
    void setAppModel(QObject* model);
    QObject* appModelObject() const;

    QVariantMap texts() const { return m_content.texts; }
    // One map per counter card, in the page's order: title, value, section, isActive.
    QVariantList statCards() const { return m_content.statCards; }
    // One map per shown group: key, title, countText, minimumWidth, maximumWidth, items.
    QVariantList groups() const { return m_content.groups; }
    // title, copy, actionTitle; empty while the section has items.
    QVariantMap emptyState() const { return m_content.emptyState; }
    bool showsScopeNote() const { return m_content.showsScopeNote; }

    Q_INVOKABLE void selectSection(const QString& section);
    Q_INVOKABLE void open(const QString& group, const QString& id);
    Q_INVOKABLE void batchApply(const QString& group, const QString& id);
    // Asks the shell's dialog to confirm; nothing is removed here.
    Q_INVOKABLE void requestRemoval(const QString& group, const QString& id);
    Q_INVOKABLE void runEmptyStateAction();

Q_SIGNALS:
    void appModelChanged();
    void contentChanged();

private:
    struct Content {
        QVariantMap texts;
        QVariantList statCards;
        QVariantList groups;
        QVariantMap emptyState;
        bool showsScopeNote = false;
        friend bool operator==(const Content&, const Content&) = default;
    };

    // Signals only a real change, so the cards are not rebuilt for every status message.
    void refresh();
    Content makeContent() const;
    QVariantList statCardValues(const favoriteslayout::ListSizes& sizes) const;
    QVariantList groupValues(const QStringList& keys) const;
    QVariantList items(const QString& group) const;

    QPointer<AppModel> m_model;
    Content m_content;
};

} // namespace qb
