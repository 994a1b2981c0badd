#include "platform/desktop/PortalColorPicker.h"
#include "support/AppModelFixture.h"
#include "support/TestRegistry.h"

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace qb;

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The desktop portal's Screenshot interface as the portal documents it: PickColor returns a Request
// handle named after the caller and the handle_token, then the answer comes as that Request's
// Response signal.
class FakeScreenshotPortal : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    FakeScreenshotPortal(QObject* host, QDBusConnection bus)
        : QDBusAbstractAdaptor(host)
        , m_bus(std::move(bus)) {}

    // One recorded PickColor call, with the request handle that was returned for it.
    struct Call {
        QString parentWindow;
        QVariantMap options;
        QString handle;
    };
    QList<Call> calls;
    // Sent as the first argument of Response: 0 is success, 1 cancelled by the user, 2 ended in
    // some other way.
    uint response = 0;
    // Red, green and blue from 0 to 1. When reset, the results map is sent without a "color"
    // entry.
    std::optional<QList<double>> color{{0.25, 0.5, 1.0}};

public Q_SLOTS:
    QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options,
                              const QDBusMessage& message) {
        // The caller's unique bus name loses its colon and its dots become underscores, since an
        // object path allows neither: ":1.42" becomes "1_42", and with the token "t" the handle
        // ends in "/request/1_42/t".
        QString sender = message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString handle = kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') +
                               options.value(QStringLiteral("handle_token")).toString();
        calls.append({parentWindow, options, handle});
        // The signal waits for the next turn of the event loop, so the method's reply with the
        // handle goes out first. The lambda copies the handle because this call has returned by
        // then.
        QTimer::singleShot(0, this, [this, handle] {
            QVariantMap results;
            if (color) {
                // The portal sends the colour as a D-Bus structure of three doubles, which has to
                // be marshalled by hand between beginStructure and endStructure.
                QDBusArgument rgb;
                rgb.beginStructure();
                rgb << (*color)[0] << (*color)[1] << (*color)[2];
                rgb.endStructure();
                results.insert(QStringLiteral("color"), QVariant::fromValue(rgb));
            }
            QDBusMessage signal = QDBusMessage::createSignal(
                handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            signal << response << results;
            m_bus.send(signal);
        });
        return QDBusObjectPath(handle);
    }

private:
    QDBusConnection m_bus;
};

// The portal service on its own connection, so it answers the picker as another process would.
struct FakePortal {
    // The members are initialised in this order, and the adaptor needs both the bus and the host.
    // The host owns the adaptor as its QObject parent, so nothing deletes it explicitly.
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));
    QObject host;
    FakeScreenshotPortal* portal = new FakeScreenshotPortal(&host, bus);

    FakePortal() {
        // The object is registered before the name, so a caller that sees the service also finds
        // the object. By default registerObject exports the adaptors of the host.
        QVERIFY(bus.registerObject(kPortalPath, &host));
        QVERIFY(bus.registerService(kPortalService));
    }
    ~FakePortal() {
        bus.unregisterService(kPortalService);
        bus.unregisterObject(kPortalPath);
        // Qt keeps named connections until they are dropped. Without this, the next FakePortal
        // would get this old connection back under the same name.
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }
};

// Tells three cases apart: a valid colour, no colour (nullopt), and a wrong number of signals. The
// last gives an optional that holds an invalid QColor, so a test expecting nullopt fails on it as
// well.
std::optional<QColor> pickedColor(QSignalSpy& finished) {
    if (finished.size() != 1) {
        return QColor(); // marks "not exactly one answer"
    }
    return finished.first().first().value<std::optional<QColor>>();
}

} // namespace

class PortalColorPickerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pickedColourArrivesWithTheDocumentedCall() {
        FakePortal fake;
        PortalColorPicker picker(QDBusConnection::sessionBus());
        QSignalSpy finished(&picker, &ScreenColorSampler::finished);
        picker.start({});
        picker.start({}); // a second start while one runs asks nothing more
        QTRY_COMPARE(finished.size(), 1);

        QCOMPARE(fake.portal->calls.size(), 1);
        const auto& call = fake.portal->calls.first();
        QCOMPARE(call.parentWindow, QString());
        QVERIFY(!call.options.value(QStringLiteral("handle_token")).toString().isEmpty());
        const std::optional<QColor> color = pickedColor(finished);
        QVERIFY(color);
        // The fake's 0.25, 0.5 and 1.0 scale to 64, 128 and 255, which is 40, 80 and ff in hex.
        QCOMPARE(color->name(), QStringLiteral("#4080ff"));
        QVERIFY(!picker.isPicking());
    }

    void cancelledOrEmptyAnswersCarryNoColour_data() {
        QTest::addColumn<uint>("response");
        QTest::addColumn<bool>("withColor");
        // The two failing responses still carry a colour, so the picker must go by the response
        // code and not by the presence of "color".
        QTest::newRow("cancelled") << 1u << true;
        QTest::newRow("other end") << 2u << true;
        QTest::newRow("success without colour") << 0u << false;
    }
    void cancelledOrEmptyAnswersCarryNoColour() {
        QFETCH(uint, response);
        QFETCH(bool, withColor);
        FakePortal fake;
        fake.portal->response = response;
        if (!withColor) {
            fake.portal->color.reset();
        }
        PortalColorPicker picker(QDBusConnection::sessionBus());
        QSignalSpy finished(&picker, &ScreenColorSampler::finished);
        picker.start({});
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(!pickedColor(finished));
    }

    void thePortalsColourBecomesTheHomeColour() {
        FakePortal fake;
        PortalColorPicker picker(QDBusConnection::sessionBus());
        // Declared after the picker, the fixture is destroyed first and so never outlives the
        // sampler it points to.
        test::AppModelFixture fixture;
        fixture.sampler = &picker;
        fixture.model().sampleScreenColor();
        QTRY_COMPARE(fixture.model().home().homeSwatch().hex.toUpper(), QStringLiteral("#4080FF"));
        QCOMPARE(fake.portal->calls.size(), 1);
    }

    void missingPortalEndsThePick() {
        // Makes sure no portal owns the name, neither a real one nor a fake left by an earlier
        // test; otherwise the pick would not take the path under test.
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kPortalService).value());
        PortalColorPicker picker(QDBusConnection::sessionBus());
        QSignalSpy finished(&picker, &ScreenColorSampler::finished);
        QSignalSpy unavailable(&picker, &PortalColorPicker::unavailable);
        picker.start({});
        QTRY_COMPARE(finished.size(), 1);
        // The missing service is reported once through unavailable, and finished still fires, so
        // code waiting for the end of a pick is not left hanging.
        QCOMPARE(unavailable.size(), 1);
        QVERIFY(!pickedColor(finished));
    }
};

QB_REGISTER_TEST(PortalColorPickerTest);
#include "tst_PortalColorPicker.moc"
