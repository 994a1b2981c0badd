#include "InterfaceFixture.h"
#include "KeyboardDriver.h"
#include "SignInServer.h"
#include "appmodel/library/SavedCollections.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestRegistry.h"
#include "support/UpdateFeedFixture.h"
#include "ui/shell/AccountLayer.h"

#include <QTest>

using namespace qb;
using qb::test::InterfaceFixture;
using qb::test::KeyboardDriver;

namespace {

const ColorSwatch kPearl{QStringLiteral("珍珠米"), QStringLiteral("#ded1c6")};

void typeWithKeys(KeyboardDriver& keys, const QString& text) {
    for (const QChar character : text) {
        QTest::keyClick(keys.window, character.toLatin1());
    }
}

// A first sign-in brings up the region setup sheet, which opens focused on Continue.
bool setupSheetOpensOnContinue(InterfaceFixture& ui, const KeyboardDriver& keys) {
    ui.defaults().setString(QLatin1String(ShellModel::kAccountEmailKey), QStringLiteral("ada@example.org"));
    return QTest::qWaitFor([&] { return keys.focusedName() == QStringLiteral("setupContinueButton"); });
}

} // namespace

class DialogKeyboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The sign-in dialog opens with the e-mail field focused; Tab moves to the password and Return
    // there signs in. Tab and Shift+Tab never leave the dialog, and each control in it has a name.
    void signInFromTheKeyboard() {
        test::SignInServer server;
        InterfaceFixture ui(server.fixtureOptions());
        QVERIFY(ui.show());
        KeyboardDriver keys{ui.window()};
        QVERIFY(keys.tabTo(QStringLiteral("accountButton")));
        keys.press(Qt::Key_Return);
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        QTRY_COMPARE(keys.focusedName(), QStringLiteral("accountEmailField"));

        QQuickItem* dialog = ui.item(QStringLiteral("userAccountSheet"));
        const QList<QQuickItem*> round = keys.round();
        for (QQuickItem* item : round) {
            QVERIFY2(KeyboardDriver::isInside(item, dialog), qPrintable(KeyboardDriver::controlName(item)));
            QVERIFY2(!KeyboardDriver::accessibleName(item).isEmpty(),
                     qPrintable(KeyboardDriver::controlName(item)));
        }
        // From the e-mail through the password row and the link, round by the mode switch to the e-mail
        // again; the primary button is left out while there is nothing to send.
        QCOMPARE(KeyboardDriver::names(round),
                 (QStringList{"accountPasswordField.password", "accountEyeButton.password",
                              "accountForgotPasswordLink", "accountMode.signIn", "accountMode.register",
                              "accountEmailField"}));

        QVERIFY(keys.tabTo(QStringLiteral("accountEmailField")));
        typeWithKeys(keys, QStringLiteral("reader@example.com"));
        keys.press(Qt::Key_Tab);
        QCOMPARE(keys.focusedName(), QStringLiteral("accountPasswordField.password"));
        QCOMPARE(ui.shell().accountLayer()->signInSheet()->focusedFieldText(), QStringLiteral("password"));
        typeWithKeys(keys, QStringLiteral("hunter22"));
        QCOMPARE(ui.shell().accountLayer()->signInSheet()->email(), QStringLiteral("reader@example.com"));
        QCOMPARE(ui.shell().accountLayer()->signInSheet()->password(), QStringLiteral("hunter22"));

        // With something to send the primary button joins, last: Shift+Tab from the first control
        // comes round to it.
        QVERIFY(keys.tabTo(QStringLiteral("accountMode.signIn")));
        keys.press(Qt::Key_Backtab);
        QCOMPARE(keys.focusedName(), QStringLiteral("accountPrimaryButton"));
        ui.grab(QStringLiteral("keyboard-sign-in"));
        QVERIFY(keys.tabTo(QStringLiteral("accountPasswordField.password")));
        keys.press(Qt::Key_Enter);
        QTRY_COMPARE(server.signInCount(), 1);
        QTRY_VERIFY(ui.isShown(QStringLiteral("accountProfileSheet")));
        // The keyboard follows into the profile, and Escape closes it.
        QTRY_VERIFY(KeyboardDriver::isInside(keys.focused(), ui.item(QStringLiteral("accountProfileSheet"))));
        keys.press(Qt::Key_Escape);
        QVERIFY(!ui.shell().isUserAccountSheetPresented());
    }

    // Escape in a field closes the sign-in dialog as its red light does, and the keyboard goes back
    // to the account button that opened it.
    void escapeClosesTheSignInDialogFromAField() {
        // A server is set up, so the form's fields take the keyboard; nothing listens there.
        InterfaceFixture::Options options;
        options.accountServiceURL = QUrl(QStringLiteral("http://127.0.0.1:9"));
        InterfaceFixture ui(options);
        QVERIFY(ui.show());
        KeyboardDriver keys{ui.window()};
        QVERIFY(keys.tabTo(QStringLiteral("accountButton")));
        keys.press(Qt::Key_Space);
        QTRY_COMPARE(keys.focusedName(), QStringLiteral("accountEmailField"));
        keys.press(Qt::Key_Escape);
        QVERIFY(!ui.shell().isUserAccountSheetPresented());
        QCOMPARE(keys.focusedName(), QStringLiteral("accountButton"));
    }

    // Without an account server everything in the sign-in dialog is out of use but its red light:
    // the dialog opens with the keyboard on it, ringed, Tab stays on it, and Return on it closes the
    // dialog, giving the keyboard back to the account button.
    void theSignInDialogWithoutAServerFromTheKeyboard() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        KeyboardDriver keys{ui.window()};
        QVERIFY(keys.tabTo(QStringLiteral("accountButton")));
        keys.press(Qt::Key_Return);
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        QTRY_COMPARE(keys.focusedName(), QStringLiteral("light.close"));
        QTRY_COMPARE(ui.item(QStringLiteral("accountLayer"))->opacity(), 1.0);
        QVERIFY(KeyboardDriver::ringShowsIn(ui.grab(QStringLiteral("keyboard-sign-in-no-server")),
                                            keys.focused()));
        QCOMPARE(KeyboardDriver::names(keys.round()), QStringList{QStringLiteral("light.close")});
        QCOMPARE(KeyboardDriver::names(keys.round(false)), QStringList{QStringLiteral("light.close")});

        keys.press(Qt::Key_Return);
        QVERIFY(!ui.shell().isUserAccountSheetPresented());
        QCOMPARE(keys.focusedName(), QStringLiteral("accountButton"));
    }

    // About opens from the menu by keyboard; Escape closes it, and so does Return on its button.
    // The focus goes back to the menu button each time.
    void aboutClosesWithEscapeAndReturn_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("return") << int(Qt::Key_Return);
    }
    void aboutClosesWithEscapeAndReturn() {
        QFETCH(int, key);
        InterfaceFixture ui;
        QVERIFY(ui.show());
        KeyboardDriver keys{ui.window()};
        QVERIFY(keys.tabTo(QStringLiteral("menuButton")));
        keys.press(Qt::Key_Space);
        QVERIFY(ui.isShown(QStringLiteral("appMenu")));
        QCOMPARE(keys.focusedName(), QStringLiteral("menu.about"));
        keys.press(Qt::Key_Return);
        QVERIFY(ui.shell().isAboutPresented());
        QCOMPARE(keys.focusedName(), QStringLiteral("aboutOkButton"));
        ui.grab(QStringLiteral("keyboard-about"));

        keys.press(Qt::Key(key));
        QVERIFY(!ui.shell().isAboutPresented());
        QCOMPARE(keys.focusedName(), QStringLiteral("menuButton"));
    }

    // The menu closes with Escape and gives the focus back; the arrows move between its entries.
    void menuClosesWithEscape() {
        test::UpdateFeedFixture feed;
        test::LoopbackHttpServer server;
        server.serve(QStringLiteral("/appcast.xml"), feed.appcast({}));
        InterfaceFixture ui(
            {.info = QJsonObject{{"SUFeedURL", server.url(QStringLiteral("/appcast.xml")).toString()},
                                 {"SUPublicEDKey", feed.publicKeyBase64()}}});
        QVERIFY(ui.show());
        QTRY_VERIFY(ui.updates().canCheckForUpdates());
        KeyboardDriver keys{ui.window()};
        QVERIFY(keys.tabTo(QStringLiteral("menuButton")));
        keys.press(Qt::Key_Return);
        QCOMPARE(keys.focusedName(), QStringLiteral("menu.about"));
        keys.press(Qt::Key_Down);
        QCOMPARE(keys.focusedName(), QStringLiteral("menu.checkForUpdates"));
        keys.press(Qt::Key_Down);
        QCOMPARE(keys.focusedName(), QStringLiteral("menu.quit"));
        keys.press(Qt::Key_Down);
        QCOMPARE(keys.focusedName(), QStringLiteral("menu.about"));
        keys.press(Qt::Key_Up);
        QCOMPARE(keys.focusedName(), QStringLiteral("menu.quit"));
        keys.press(Qt::Key_Escape);
        QVERIFY(!ui.isShown(QStringLiteral("appMenu")));
        QCOMPARE(keys.focusedName(), QStringLiteral("menuButton"));
    }

    // The deletion dialog opens on Cancel: Escape and Return both cancel and remove nothing; Tab to
    // the red button and Return removes the item.
    void deletionDialogFromTheKeyboard_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("removed");
        QTest::newRow("escape") << QList<int>{Qt::Key_Escape} << false;
        QTest::newRow("return on cancel") << QList<int>{Qt::Key_Return} << false;
        QTest::newRow("tab, return") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << true;
        QTest::newRow("tab, space") << QList<int>{Qt::Key_Tab, Qt::Key_Space} << true;
    }
    void deletionDialogFromTheKeyboard() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, removed);
        InterfaceFixture ui;
        ui.model().collections().setSavedSwatches({kPearl});
        QVERIFY(ui.show());
        KeyboardDriver driver{ui.window()};
        ui.model().requestDeletion(deletiontarget::SavedSwatch{kPearl});
        QTRY_COMPARE(driver.focusedName(), QStringLiteral("deletionCancelButton"));
        if (QTest::currentDataTag() == QByteArray("escape")) {
            QTRY_COMPARE(ui.item(QStringLiteral("deletionLayer"))->opacity(), 1.0);
            ui.grab(QStringLiteral("keyboard-deletion"));
        }
        for (const int key : keys) {
            driver.press(Qt::Key(key));
        }
        QVERIFY(!ui.model().deletions().pendingDeletion().has_value());
        QCOMPARE(ui.model().collections().savedSwatches().isEmpty(), removed);
        QTRY_VERIFY(!ui.isShown(QStringLiteral("deletionLayer")));
    }

    // The setup sheet opens on Continue, which Return presses; Escape completes it as the red light
    // does. The country menu opens from the keyboard on the current country, and the arrows and
    // Return choose another while Escape on the menu leaves the sheet open.
    void setupSheetFromTheKeyboard() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        KeyboardDriver keys{ui.window()};
        QVERIFY(setupSheetOpensOnContinue(ui, keys));

        QVERIFY(keys.tabTo(QStringLiteral("countryField")));
        const QString before = ui.model().storeCountryCode();
        const QString currentRow = QStringLiteral("country.") + before;
        keys.press(Qt::Key_Return);
        QTRY_VERIFY(ui.isShown(currentRow));
        // Opened from the keyboard, the list starts on the current country.
        QQuickItem* list = ui.item(currentRow)->parentItem()->parentItem();
        QCOMPARE(list->property("currentItem").value<QQuickItem*>(), ui.item(currentRow));
        keys.press(Qt::Key_Escape);
        QTRY_VERIFY(!ui.isShown(currentRow));
        QVERIFY(ui.shell().regionSetup()->isPresented());
        QCOMPARE(keys.focusedName(), QStringLiteral("countryField"));

        keys.press(Qt::Key_Space);
        QTRY_VERIFY(ui.isShown(currentRow));
        keys.press(Qt::Key_Down);
        keys.press(Qt::Key_Return);
        QTRY_VERIFY(!ui.isShown(currentRow));
        QVERIFY(ui.model().storeCountryCode() != before);
        QCOMPARE(keys.focusedName(), QStringLiteral("countryField"));

        keys.press(Qt::Key_Escape);
        QVERIFY(ui.model().hasCompletedRegionLanguageSetup());
        QTRY_VERIFY(!ui.isShown(QStringLiteral("regionSetupLayer")));
    }

    void setupSheetContinuesWithReturn() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        KeyboardDriver keys{ui.window()};
        QVERIFY(setupSheetOpensOnContinue(ui, keys));
        keys.press(Qt::Key_Return);
        QVERIFY(ui.model().hasCompletedRegionLanguageSetup());
    }
};

QB_REGISTER_TEST(DialogKeyboardTest);
#include "tst_DialogKeyboard.moc"
