#pragma once

#include "model/WorkspaceEnums.h"
#include "ui/shell/AccountLayer.h"
#include "ui/shell/RegionLanguageSetup.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace qb {

class AppModel;
class SoftwareUpdateService;

// The main window's own state and texts: the page titles, the header's buttons, the rail's entries,
// the account dialog flags and the application menu. Texts follow the language in force; the views
// only bind to them and call the actions.
class ShellModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentPage READ currentPageName NOTIFY pageChanged)
    Q_PROPERTY(bool isHome READ isHome NOTIFY pageChanged)
    Q_PROPERTY(QString currentPageTitle READ currentPageTitle NOTIFY pageChanged)
    Q_PROPERTY(QVariantList railEntries READ railEntries NOTIFY pageChanged)
    Q_PROPERTY(QString appTitle READ appTitle CONSTANT)
    Q_PROPERTY(QString appSubtitle READ appSubtitle NOTIFY textsChanged)
    Q_PROPERTY(QString homeButtonTitle READ homeButtonTitle NOTIFY textsChanged)
    Q_PROPERTY(QString homeButtonGlyph READ homeButtonGlyph CONSTANT)
    Q_PROPERTY(QString accountEntryTitle READ accountEntryTitle NOTIFY accountChanged)
    Q_PROPERTY(QString accountGlyph READ accountGlyph NOTIFY accountChanged)
    Q_PROPERTY(bool hasAccountEmail READ hasAccountEmail NOTIFY accountChanged)
    Q_PROPERTY(bool isUserAccountSheetPresented READ isUserAccountSheetPresented WRITE
                   setUserAccountSheetPresented NOTIFY accountSheetChanged)
    Q_PROPERTY(QString userAccountSheetMode READ userAccountSheetMode NOTIFY accountSheetChanged)
    Q_PROPERTY(QColor pipColor READ pipColor NOTIFY pipChanged)
    Q_PROPERTY(bool pipShowsGradient READ pipShowsGradient NOTIFY pipChanged)
    Q_PROPERTY(QVariantMap pipGradient READ pipGradient NOTIFY pipChanged)
    Q_PROPERTY(QColor pipBackdropColor READ pipBackdropColor NOTIFY pipChanged)
    Q_PROPERTY(bool isAboutPresented READ isAboutPresented NOTIFY aboutChanged)
    Q_PROPERTY(QString menuGlyph READ menuGlyph CONSTANT)
    Q_PROPERTY(QString menuName READ menuName NOTIFY textsChanged)
    Q_PROPERTY(QString aboutMenuTitle READ aboutMenuTitle NOTIFY textsChanged)
    Q_PROPERTY(QString quitMenuTitle READ quitMenuTitle NOTIFY textsChanged)
    Q_PROPERTY(QString aboutDetail READ aboutDetail NOTIFY textsChanged)
    Q_PROPERTY(QString artworkNotice READ artworkNotice NOTIFY textsChanged)
    Q_PROPERTY(QString aboutDescription READ aboutDescription NOTIFY textsChanged)
    Q_PROPERTY(QString closeButtonTitle READ closeButtonTitle NOTIFY textsChanged)
    Q_PROPERTY(QString cancelButtonTitle READ cancelButtonTitle NOTIFY textsChanged)
    Q_PROPERTY(QString closeLightTitle READ closeLightTitle NOTIFY textsChanged)
    Q_PROPERTY(QString minimizeLightTitle READ minimizeLightTitle NOTIFY textsChanged)
    Q_PROPERTY(QString zoomLightTitle READ zoomLightTitle NOTIFY textsChanged)
    Q_PROPERTY(qb::RegionLanguageSetup* regionSetup READ regionSetup CONSTANT)
    // False until the window's first frame is shown: what is out of sight may wait until then.
    Q_PROPERTY(
        bool hasWindowContentAppeared READ hasWindowContentAppeared NOTIFY windowContentAppearedChanged)
    Q_PROPERTY(qb::AccountLayer* accountLayer READ accountLayer CONSTANT)
public:
    static constexpr const char* kAccountEmailKey = "Quenterbloom.account.email";

    ShellModel(AppModel& model, SoftwareUpdateService& updates, QObject* parent = nullptr);

    WorkspacePage currentPage() const;
    QString currentPageName() const;
    bool isHome() const { return currentPage() == WorkspacePage::home; }
    QString currentPageTitle() const;
    // One map per rail button, top to bottom: page, glyph, title, active.
    QVariantList railEntries() const;

    static QString appTitle() { return QStringLiteral("Quenterbloom"); }
    QString appSubtitle() const;
    QString homeButtonTitle() const;
    static QString homeButtonGlyph();
    QString accountEmail() const;
    bool hasAccountEmail() const { return !accountEmail().isEmpty(); }
    QString accountEntryTitle() const;
    QString accountGlyph() const;

    bool isUserAccountSheetPresented() const { return m_isUserAccountSheetPresented; }
    RegionLanguageSetup* regionSetup() const { return m_regionSetup; }
    void setUserAccountSheetPresented(bool presented);
    QString userAccountSheetMode() const { return m_userAccountSheetMode; }

    // The header's colour pip: the home gradient on screen (the draft during a drag, in stored form)
    // while it is in force, else the solid home colour; its backdrop is the home accent at 0.14.
    bool pipShowsGradient() const;
    QVariantMap pipGradient() const;
    QColor pipColor() const;
    QColor pipBackdropColor() const;

    bool isAboutPresented() const { return m_isAboutPresented; }

    static QString menuGlyph();
    // The application menu, as assistive tools hear it around its entries.
    QString menuName() const;
    QString aboutMenuTitle() const;
    QString quitMenuTitle() const;
    QString aboutDetail() const;
    QString artworkNotice() const;
    // What a screen reader hears of About after its title: the version and the artwork's licence.
    QString aboutDescription() const;
    QString closeButtonTitle() const;
    QString cancelButtonTitle() const;
    QString closeLightTitle() const;
    QString minimizeLightTitle() const;
    QString zoomLightTitle() const;

    // The account dialogs; absent when the model was built without the account services.
    AccountLayer* accountLayer() const { return m_accountLayer; }
    // For windows that open without the first sign-in prompt (tests of other parts of the window).
    void suppressInitialAccountPrompt() { m_didPresentInitialAccountPrompt = true; }
    bool hasWindowContentAppeared() const { return m_hasWindowContentAppeared; }

public Q_SLOTS:
    // The rail button at `index` (0...3) was clicked.
    void activateRailEntry(int index);
    void goHome();
    // The header's account button: the account layer opens in sign-in mode.
    void openAccount();
    void presentAbout();
    // Ctrl+Q or the menu's Quit item; the application ends on quitRequested.
    Q_INVOKABLE void quit();
    void dismissAbout();
    // The window's first frame was shown: with an account server configured and no account e-mail
    // stored (not trimmed), the sign-in dialog opens, once in this window's life. Without a server
    // it would only say so at every start; the account button still opens it.
    void windowContentAppeared();

Q_SIGNALS:
    void quitRequested();
    void pageChanged();
    void textsChanged();
    void accountChanged();
    void accountSheetChanged();
    void pipChanged();
    void aboutChanged();
    void windowContentAppearedChanged();

private:
    void navigate(WorkspacePage page);
    bool hasAccountServer() const;
    QString text(const QString& chinese, const QString& english) const;

    AppModel& m_model;
    SoftwareUpdateService& m_updates;
    bool m_isUserAccountSheetPresented = false;
    RegionLanguageSetup* m_regionSetup = nullptr;
    bool m_isAboutPresented = false;
    QString m_userAccountSheetMode = QStringLiteral("signIn");
    bool m_didPresentInitialAccountPrompt = false;
    bool m_hasWindowContentAppeared = false;
    AccountLayer* m_accountLayer = nullptr;
};

} // namespace qb
