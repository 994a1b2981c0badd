/*
 * Checks that a preview request survives being written as JSON text and read back, that unusable
 * text is refused, and that rendering a request meets the same cache entries as calling the
 * service directly. A request holds a colour as text, an optional gradient and a style. When a
 * gradient is present, the picture comes from the gradient and the style.
 */
#include "model/Color.h"
#include "render/FolderIconService.h"
#include "render/FolderPreviewRequest.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QJsonDocument>
#include <QTest>

using namespace qb;

namespace {

FolderPreviewRequest styledGradientRequest() {
    HomeGradientConfiguration gradient;
    gradient.style = HomeGradientStyle::diffuse;
    gradient.swatches = {{"a", "#F05A3C"}, {"b", "#F6C343"}, {"c", "#4169E1"}};
    // Long fractions show up any rounding on the way through text; the three still add up to 1.
    gradient.segmentWeights = {0.123456789, 0.3, 0.576543211};
    FolderStyleConfiguration style;
    style.shape = FolderShapeOption::defaultFolder;
    style.material = FolderMaterialOption::none;
    style.border = FolderBorderOption::fine;
    ShapeTextOverlayConfiguration label;
    // Quotes need escaping in JSON, the Chinese text needs Unicode kept intact, and %20 must not
    // be decoded to a space.
    label.text = QStringLiteral("项目 \"A\" %20");
    // One third has no exact decimal form, so it returns unchanged only if enough digits are
    // written.
    label.normalizedCenterX = 1.0 / 3;
    style.textOverlays = {label};
    return {QStringLiteral("#123456"), gradient, style};
}

} // namespace

class FolderPreviewRequestTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Text and back gives the same request, to the last digit of every number.
    void textRoundTrip() {
        const FolderPreviewRequest styled = styledGradientRequest();
        QCOMPARE(FolderPreviewRequest::fromText(styled.toText()), styled);
        // The colour is carried as text and not checked here, so even a word that is no colour
        // must come back as it was.
        const FolderPreviewRequest plain{QStringLiteral("not a colour"), std::nullopt, {}};
        QCOMPARE(FolderPreviewRequest::fromText(plain.toText()), plain);
        QVERIFY(!plain.toText().contains(QStringLiteral("gradient")));
    }

    void refusesOtherText_data() {
        QTest::addColumn<QString>("text");
        // A complete, valid style goes into the later rows, so each is refused for its one broken
        // part and not for the style.
        const QString style = QString::fromUtf8(
            QJsonDocument(FolderStyleConfiguration::systemDefault().toJson()).toJson(QJsonDocument::Compact));
        QTest::newRow("empty") << QString();
        QTest::newRow("not json") << QStringLiteral("system-#B67A94");
        QTest::newRow("array") << QStringLiteral("[]");
        QTest::newRow("no style") << QStringLiteral(R"({"color":"#123456"})");
        QTest::newRow("colour not text") << QStringLiteral(R"({"color":5,"style":%1})").arg(style);
        QTest::newRow("broken gradient")
            << QStringLiteral(R"({"color":"#123456","style":%1,"gradient":{"style":"x"}})").arg(style);
    }
    void refusesOtherText() {
        QFETCH(QString, text);
        QVERIFY(!FolderPreviewRequest::fromText(text));
    }

    // A request renders through the service's own entry points, so it shares their cache entries.
    void rendersThroughThePreviewCache() {
        test::TestFolderIconService service;
        const FolderPreviewRequest styled = styledGradientRequest();
        // The service is asked first, so the request must find this entry. Its colour #123456 has
        // no part in the call, which shows that the gradient takes its place.
        const QImage gradientIcon = service.previewStyledSystemGradientIcon(*styled.gradient, styled.style);
        QCOMPARE(styled.render(service).cacheKey(), gradientIcon.cacheKey());

        const FolderPreviewRequest solid{QStringLiteral("#B67A94"), std::nullopt, styled.style};
        const QImage solidIcon = solid.render(service);
        QCOMPARE(service.previewIcon(colorFromHexOrSystemBlue(u"#B67A94"), styled.style).cacheKey(),
                 solidIcon.cacheKey());
        // Four renders leave two entries, one for the gradient and one for the solid colour.
        QCOMPARE(service.previewCache().size(), 2);
    }
};

QB_REGISTER_TEST(FolderPreviewRequestTest);
#include "tst_FolderPreviewRequest.moc"
