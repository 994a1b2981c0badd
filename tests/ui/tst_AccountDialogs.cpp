/*
 * Drives the account dialogs in a window with clicks and key presses, then checks what the window
 * shows against what the state objects, settings and secret store hold. A window test fills its
 * options, builds its own fixture, stores an account if it needs one, and only then shows the
 * window, so that the start sees what is stored. From there the shell opens its account layer,
 * which hands out the sign-in state or the profile. Dialogs open, fade and close over time, so the
 * tests poll for a condition before they send the next click or key.
 */
#include "InterfaceFixture.h"
#include "KeyboardDriver.h"
#include "SignInServer.h"
#include "appmodel/account/AccountProfileState.h"
#include "support/TestRegistry.h"
#include "ui/shell/AccountLayer.h"

#include <QTest>

using namespace qb;
using qb::test::InterfaceFixture;
using qb::test::KeyboardDriver;

namespace {

// A server is set up, so the sign-in form can be used; nothing listens there.
InterfaceFixture::Options unreachableServer() {
    InterfaceFixture::Options options;
    // The loopback address keeps any request on this machine.
    options.accountServiceURL = QUrl(QStringLiteral("http://127.0.0.1:9"));
    return options;
}

// Builds the answer of a successful sign-in by hand, so that a test can store an account without a
// server. Token, expiry and user id are fixed; the address and the opt-in vary, as these are what
// the tests read back from the profile.
AccountAuthResult signedIn(const QString& email, bool updatesOptIn) {
    return AccountAuthResult{QStringLiteral("token-1"), QStringLiteral("2027-01-01"),
                             AccountUser{QStringLiteral("u-1"), email, updatesOptIn, std::nullopt}};
}

// Qt Test types into widgets only; windows get one key at a time.
void typeText(QWindow* window, const QString& text) {
    for (const QChar character : text) {
        // The key goes to the window and from there to the item with the focus, so a field must
        // have the focus before this is called. toLatin1() gives 0 for a character outside
        // Latin-1, so the text has to stay within that set.
        QTest::keyClick(window, character.toLatin1());
    }
}

// Asks the item in the way an input method does, so the answer can differ from the item's plain
// inputMethodHints property. The flags travel as an int inside the QVariant and are wrapped again
// here.
Qt::InputMethodHints hintsOf(QQuickItem* item) {
    return Qt::InputMethodHints(item->inputMethodQuery(Qt::ImHints).toInt());
}

} // namespace

// Each window belongs to a fixture local to a slot, so it is gone before the next slot starts. A
// slot ending in _data fills the rows for the slot of the same name, which Qt Test then runs once
// per row.
class AccountDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Without a stored account the sign-in dialog opens once the window's first frame is shown (not
    // before, so it does not hold that frame back), once in the window's life; an address of one space
    // counts as stored.
    void firstSignInPromptOncePerWindow() {
        InterfaceFixture::Options options;
        options.promptsForAccount = true;
        options.accountServiceURL = QUrl(QStringLiteral("http://127.0.0.1:9"));
        {
            // The inner block destroys this fixture before the second one is built, so the two
            // windows never exist together. The address goes in before show(), because the prompt
            // looks for a stored account when the window appears.
            InterfaceFixture stored(options);
            stored.defaults().setString(AccountSessionStore::kEmailKey, QStringLiteral(" "));
            QVERIFY(stored.show());
            QVERIFY(!stored.shell().isUserAccountSheetPresented());
        }
        InterfaceFixture ui(options);
        QVERIFY(ui.create());
        // Runs the event loop for 50 ms, so that a prompt queued too early has time to open and
        // fail the next check. Without the wait that check would prove little.
        QTest::qWait(50);
        QVERIFY(!ui.shell().isUserAccountSheetPresented());
        QVERIFY(ui.show());
        QTRY_COMPARE(ui.item(QStringLiteral("accountLayer"))->opacity(), 1.0);
        QCOMPARE(ui.item(QStringLiteral("accountLayer"))->z(), 80.0);
        QVERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        QCOMPARE(ui.shell().userAccountSheetMode(), QStringLiteral("signIn"));

        // The close light of this dialog (other dialogs draw lights of the same name).
        QQuickItem* light = ui.item(QStringLiteral("userAccountSheet"))
                                ->findChild<QQuickItem*>(QStringLiteral("light.close"));
        QVERIFY(light);
        // The middle of the light is mapped to scene coordinates, which are the window coordinates
        // a mouse click needs.
        QTest::mouseClick(ui.window(), Qt::LeftButton, {},
                          light->mapToScene(QPointF(light->width() / 2, light->height() / 2)).toPoint());
        QTRY_VERIFY(!ui.isShown(QStringLiteral("accountLayer")));
        // Reports the appearance a second time by hand. There is still no stored account, so only
        // the prompt already having been used keeps the dialog closed.
        ui.shell().windowContentAppeared();
        QVERIFY(!ui.shell().isUserAccountSheetPresented());
    }

    // The rows pair both languages with a wide and a narrow window. The row tag is also the name
    // of the screen grab, so tags must differ or two rows would grab under one name.
    void noServerNoPromptButTheButtonOpens_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("message");
        const QString english = QStringLiteral("This copy of Quenterbloom has no account server set up.");
        const QString chinese = QStringLiteral("当前安装的 Quenterbloom 没有设置账号服务器。");
        QTest::newRow("account-noServer-en-1600x1020") << false << QSize(1600, 1020) << english;
        QTest::newRow("account-noServer-en-900x680") << false << QSize(900, 680) << english;
        QTest::newRow("account-noServer-zh-1600x1020") << true << QSize(1600, 1020) << chinese;
        QTest::newRow("account-noServer-zh-900x680") << true << QSize(900, 680) << chinese;
    }
    // A copy with no account server set up opens no dialog by itself; the header's account button
    // does, and the dialog says at once that no server is set up, with its fields, forms and Sign
    // In out of use; the keyboard is in the dialog, where Escape closes it.
    void noServerNoPromptButTheButtonOpens() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        QFETCH(QString, message);
        InterfaceFixture::Options options;
        // Prompting is on and no address is set, so it is the missing server that holds the prompt
        // back here.
        options.promptsForAccount = true;
        options.chinese = chinese;
        InterfaceFixture ui(options);
        QVERIFY(ui.show(size.width(), size.height()));
        // The two checks that nothing opened come after the content has appeared, the moment at
        // which a prompt would open; made earlier they would prove nothing.
        QTRY_VERIFY(ui.shell().hasWindowContentAppeared());
        QVERIFY(!ui.shell().isUserAccountSheetPresented());
        QVERIFY(!ui.isShown(QStringLiteral("accountLayer")));

        ui.click(QStringLiteral("accountButton"));
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        QTRY_VERIFY(ui.isShown(QStringLiteral("accountFeedbackText")));
        QCOMPARE(ui.item(QStringLiteral("accountFeedbackText"))->property("text").toString(), message);
        for (const char* name : {"accountEmailField", "accountPasswordField.password", "accountPrimaryButton",
                                 "accountModeSwitch", "accountForgotPasswordLink"}) {
            // The item's name is the failure message, so a failed row tells which control was
            // still in use.
            QVERIFY2(!ui.item(QString::fromLatin1(name))->isEnabled(), name);
        }
        QTRY_COMPARE(ui.item(QStringLiteral("accountLayer"))->opacity(), 1.0);
        const KeyboardDriver keys{ui.window()};
        // Asks only that the focus is somewhere inside the layer, not which item has it.
        QTRY_VERIFY(KeyboardDriver::isInside(keys.focused(), ui.item(QStringLiteral("accountLayer"))));
        ui.grab(QString::fromLatin1(QTest::currentDataTag()));
        // The button is disabled, so the click must leave no stored address behind.
        ui.click(QStringLiteral("accountPrimaryButton"));
        QVERIFY(!ui.defaults().contains(AccountSessionStore::kEmailKey));
        keys.press(Qt::Key_Escape);
        QTRY_VERIFY(!ui.isShown(QStringLiteral("accountLayer")));
    }

    // The eye button shows the characters and keeps the text and the focus; while focused the field
    // asks for sensitive, Latin-only input, and the hints go when the focus leaves.
    void passwordToggleKeepsTextAndFocus() {
        InterfaceFixture ui(unreachableServer());
        QVERIFY(ui.show());
        // openAccount() picks the dialog by what is stored: the sign-in form without an account,
        // the profile with one.
        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        QQuickItem* password = ui.item(QStringLiteral("accountPasswordField.password"));
        QVERIFY(!password->hasActiveFocus()); // nothing grabs the focus on show

        // The click gives the field the focus; keys sent before that would not reach it.
        ui.click(QStringLiteral("accountPasswordField.password"));
        QTRY_VERIFY(password->hasActiveFocus());
        typeText(ui.window(), QStringLiteral("ab c"));
        UserAccountSheetState* sheet = ui.shell().accountLayer()->signInSheet();
        // Read from the state and not from the field, so the check covers the way from the key
        // press through the field into the state. The space in the text shows that blanks are
        // kept.
        QCOMPARE(sheet->password(), QStringLiteral("ab c"));
        // The hints are read once with the characters hidden and once with them shown. Between the
        // two only ImhHiddenText may go; the other three flags must hold both times.
        const Qt::InputMethodHints hidden = hintsOf(password);
        QVERIFY(hidden.testFlags(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhLatinOnly |
                                 Qt::ImhHiddenText));

        ui.click(QStringLiteral("accountEyeButton.password"));
        QVERIFY(sheet->isPasswordVisible());
        QCOMPARE(password->property("echoMode").toInt(), 0); // Normal
        QCOMPARE(password->property("text").toString(), QStringLiteral("ab c"));
        QTRY_VERIFY(password->hasActiveFocus());
        // The letter lands at the end, turning \"ab c\" into \"ab cd\", only if the field has the
        // focus back and the cursor has not moved.
        typeText(ui.window(), QStringLiteral("d"));
        QCOMPARE(sheet->password(), QStringLiteral("ab cd"));
        const Qt::InputMethodHints shown = hintsOf(password);
        QVERIFY(shown.testFlags(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhLatinOnly));
        QVERIFY(!shown.testFlag(Qt::ImhHiddenText));

        ui.click(QStringLiteral("accountEmailField"));
        QTRY_VERIFY(!password->hasActiveFocus());
        // Here the property is read directly, so ImhNone shows that the hints given on focus were
        // taken off the item again.
        QCOMPARE(password->property("inputMethodHints").toInt(), int(Qt::ImhNone));
        QCOMPARE(sheet->focusedFieldText(), QStringLiteral("email"));
    }

    // Each opening has a fresh sign-in state; the dialog made at the first opening types into the
    // state of the second.
    void aSecondOpeningTypesIntoItsOwnState() {
        InterfaceFixture ui(unreachableServer());
        QVERIFY(ui.show());
        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        UserAccountSheetState* first = ui.shell().accountLayer()->signInSheet();
        first->dismiss();
        QTRY_VERIFY(!ui.isShown(QStringLiteral("accountLayer")));

        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        UserAccountSheetState* second = ui.shell().accountLayer()->signInSheet();
        QVERIFY(second != first);
        ui.click(QStringLiteral("accountPasswordField.password"));
        typeText(ui.window(), QStringLiteral("xy"));
        // The field would show xy even if it still wrote into the first state, so the text is read
        // from the second state.
        QCOMPARE(second->password(), QStringLiteral("xy"));
    }

    // Closing the dialog leaves no password behind in its fields, nor in their undo history.
    void closingForgetsThePasswords() {
        InterfaceFixture ui(unreachableServer());
        QVERIFY(ui.show());
        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        UserAccountSheetState* sheet = ui.shell().accountLayer()->signInSheet();
        // The register form is used because it has the second password field as well.
        sheet->chooseMode(UserAccountSheetMode::registerAccount);
        for (const QString& field : {QStringLiteral("password"), QStringLiteral("confirmPassword")}) {
            ui.click(QStringLiteral("accountPasswordField.") + field);
            typeText(ui.window(), QStringLiteral("hunter22"));
        }
        // Makes sure the typing arrived; if it had not, the empty fields further down would prove
        // nothing.
        QCOMPARE(sheet->confirmPassword(), QStringLiteral("hunter22"));

        sheet->dismiss();
        QTRY_VERIFY(!ui.isShown(QStringLiteral("accountLayer")));
        // The state is read through the old pointer after the dialog has closed, so it has to
        // outlive dismiss().
        QVERIFY(sheet->password().isEmpty() && sheet->confirmPassword().isEmpty());
        for (const QString& field : {QStringLiteral("password"), QStringLiteral("confirmPassword")}) {
            // The field items are still there after the closing, which is why text left in them
            // would matter.
            QQuickItem* input = ui.item(QStringLiteral("accountPasswordField.") + field);
            QVERIFY(input);
            QCOMPARE(input->property("text").toString(), QString());
            // Calls the text item's undo by name through the meta-object. A field emptied by an
            // ordinary edit would bring the password back here, so the text must still be empty
            // afterwards.
            QMetaObject::invokeMethod(input, "undo");
            QCOMPARE(input->property("text").toString(), QString());
        }
    }

    // Typed in the real dialog against a loopback server: the session is stored, the layer shows the
    // profile at once and closes a moment later.
    void signInThroughTheDialog() {
        // Declared before the fixture and so destroyed after it: the window is gone before the
        // server that answers its requests.
        test::SignInServer server;
        InterfaceFixture ui(server.fixtureOptions());
        QVERIFY(ui.show());
        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        // A server is set up here, so it is the empty form that keeps the button disabled.
        QVERIFY(!ui.item(QStringLiteral("accountPrimaryButton"))->isEnabled());

        ui.click(QStringLiteral("accountEmailField"));
        typeText(ui.window(), QStringLiteral("Reader@Example.com"));
        QTest::keyClick(ui.window(), Qt::Key_Return); // moves on to the password
        // The wait matters: text typed before the focus has moved would be added to the address.
        QTRY_VERIFY(ui.item(QStringLiteral("accountPasswordField.password"))->hasActiveFocus());
        typeText(ui.window(), QStringLiteral("hunter22"));
        // Return in the password field submits the form, so the button is not clicked in this
        // test.
        QTest::keyClick(ui.window(), Qt::Key_Return);

        QTRY_VERIFY(ui.isShown(QStringLiteral("accountProfileSheet")));
        QCOMPARE(ui.defaults().string(AccountSessionStore::kEmailKey),
                 std::optional(QStringLiteral("reader@example.com")));
        // Return was pressed twice, once in each field, but only the second press may send a
        // request.
        QCOMPARE(server.signInCount(), 1);
        QCOMPARE(ui.item(QStringLiteral("profileEmail"))->property("text").toString(),
                 QStringLiteral("reader@example.com"));
        QTRY_VERIFY(!ui.shell().isUserAccountSheetPresented());
    }

    // Sign-out forgets the token and the stored values and closes the layer; the next opening shows
    // the sign-in dialog with empty fields.
    void signOutRemovesTheSession() {
        InterfaceFixture ui;
        // Stored before the window is shown, so that openAccount() finds an account and shows the
        // profile. The address starts with two spaces on purpose.
        ui.accountSession().persist(signedIn(QStringLiteral("  ada@example.com"), false));
        QVERIFY(ui.show());
        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("accountProfileSheet")));
        // The two leading spaces are skipped and the a of ada is raised to A.
        QCOMPARE(ui.item(QStringLiteral("profileInitial"))->property("text").toString(), QStringLiteral("A"));
        // The session was stored with the opt-in false. After the sign-out the same row reads
        // Enabled, which is the answer when no choice is stored.
        QCOMPARE(ui.shell().accountLayer()->profile()->updatesRowDetail(), QStringLiteral("Disabled"));

        ui.click(QStringLiteral("profileSignOutButton"));
        QTRY_VERIFY(!ui.isShown(QStringLiteral("accountLayer")));
        for (const QString& key :
             {AccountSessionStore::kEmailKey, AccountSessionStore::kUserIDKey,
              AccountSessionStore::kSessionExpiryKey, AccountSessionStore::kUpdatesOptInKey}) {
            QVERIFY2(!ui.defaults().contains(key), qPrintable(key));
        }
        // Two levels of optional keep two cases apart: the outer one is empty until the callback
        // has run, the inner one is empty when no token is stored. The test therefore waits for
        // the outer one and then expects nothing inside it.
        std::optional<std::optional<QString>> token;
        ui.secrets().read(AccountSessionStore::kSessionTokenAccount,
                          [&](std::optional<QString> value) { token = value; });
        QTRY_VERIFY(token.has_value());
        QCOMPARE(*token, std::nullopt);
        QCOMPARE(ui.shell().accountLayer()->profile()->updatesRowDetail(), QStringLiteral("Enabled"));
        QVERIFY(!ui.shell().regionSetup()->isPresented());

        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        QCOMPARE(ui.item(QStringLiteral("accountEmailField"))->property("text").toString(), QString());
    }

    void accountInitial_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("initial");
        QTest::newRow("leading spaces, lower case") << "   alice@example.com"
                                                    << "A";
        // Raising one letter can give two: U+00DF becomes SS, so the initial is a string and not a
        // single character.
        QTest::newRow("sharp s gives both letters") << QStringLiteral("\u00DFe@example.de") << "SS";
        // Q stands in when there is no letter to take, be the address empty or nothing but white
        // space, a line break included.
        QTest::newRow("blank") << "  \n "
                               << "Q";
        QTest::newRow("empty") << ""
                               << "Q";
        // An e followed by the combining accent U+0301 is one letter to a reader but two QChars.
        // Taking only the first would lose the accent, so the expected initial holds both.
        QTest::newRow("accented letter stays whole")
            << QStringLiteral("e\u0301mile@example.fr") << QStringLiteral("E\u0301");
    }
    void accountInitial() {
        QFETCH(QString, email);
        // QTEST compares with the column of the given name, so initial needs no QFETCH.
        QTEST(AccountProfileState::accountInitial(email), "initial");
    }

    void dialogGrabs_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        // Four dialogs, two languages and two sizes make 16 rows, with tags such as
        // account-signIn-zh-900x680.
        for (const char* dialog : {"signIn", "register", "forgotPassword", "profile"}) {
            for (const bool chinese : {false, true}) {
                for (const QSize size : {QSize(1600, 1020), QSize(900, 680)}) {
                    const QString name = QStringLiteral("account-%1-%2-%3x%4")
                                             .arg(QLatin1String(dialog), chinese ? "zh" : "en")
                                             .arg(size.width())
                                             .arg(size.height());
                    QTest::newRow(qPrintable(name)) << QString::fromLatin1(dialog) << chinese << size;
                }
            }
        }
    }
    // Each form and the profile in both languages, wide and narrow: the dialog fits inside the
    // window, and the grabs are for a person to look at.
    void dialogGrabs() {
        QFETCH(QString, dialog);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        InterfaceFixture::Options options;
        options.chinese = chinese;
        // Only the address is taken over, because these options also carry the row's language.
        options.accountServiceURL = unreachableServer().accountServiceURL;
        InterfaceFixture ui(options);
        if (dialog == QLatin1String("profile")) {
            // A stored account makes openAccount() show the profile, and the long address puts the
            // width of the dialog to the test.
            ui.accountSession().persist(
                signedIn(QStringLiteral("a.very.long.address.for.reading@example-studio.com"), true));
            ui.model().completeRegionLanguageSetup();
        }
        QVERIFY(ui.show(size.width(), size.height()));
        ui.shell().openAccount();
        // The three forms are modes of one sheet and share its item name; the profile is an item
        // of its own.
        const QString sheetName = dialog == QLatin1String("profile") ? QStringLiteral("accountProfileSheet")
                                                                     : QStringLiteral("userAccountSheet");
        QTRY_VERIFY(ui.isShown(sheetName));
        if (dialog != QLatin1String("profile")) {
            UserAccountSheetState* sheet = ui.shell().accountLayer()->signInSheet();
            // The forgotten-password form has its own call, while signIn and register are passed
            // on as the mode's text.
            if (dialog == QLatin1String("forgotPassword")) {
                sheet->showForgotPassword();
            } else {
                sheet->chooseMode(dialog);
            }
            // Written straight into the state, which needs no focus and no key presses.
            sheet->setEmail(QStringLiteral("reader@example.com"));
            sheet->setPassword(QStringLiteral("secret-1"));
            if (dialog == QLatin1String("register")) {
                sheet->setConfirmPassword(QStringLiteral("secret-2"));
                sheet->setVerificationCode(QStringLiteral("482913"));
                sheet->submitAccount(); // the mismatch shows the feedback line
            }
        }
        QTRY_COMPARE(ui.item(QStringLiteral("accountLayer"))->opacity(), 1.0);
        // Leaves a little more time after the fade before the sheet is measured and grabbed.
        QTest::qWait(50);
        QQuickItem* sheet = ui.item(sheetName);
        // Mapping the sheet's own rectangle to the scene counts in the position and scale of the
        // items above it. All of it must lie in the window, for the narrow rows between 0,0 and
        // 900,680.
        const QRectF drawn = sheet->mapRectToScene(QRectF(0, 0, sheet->width(), sheet->height()));
        QVERIFY2(QRectF(0, 0, size.width(), size.height()).contains(drawn),
                 qPrintable(QTest::toString(drawn)));
        ui.grab(QString::fromLatin1(QTest::currentDataTag()));
    }
};

QB_REGISTER_TEST(AccountDialogsTest);
#include "tst_AccountDialogs.moc"
