#include "support/TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The QML with comments and string literals blanked out (line breaks kept), so that names and
// braces inside them count for nothing.
QString codeOnly(const QString& qml) {
    enum class State { code, lineComment, blockComment, string };
    QString code = qml;
    State state = State::code;
    QChar quote;
    for (qsizetype i = 0; i < qml.size(); ++i) {
        const QChar c = qml[i];
        const QChar next = i + 1 < qml.size() ? qml[i + 1] : QChar();
        switch (state) {
        case State::code:
            if (c == u'/' && (next == u'/' || next == u'*')) {
                state = next == u'/' ? State::lineComment : State::blockComment;
                code[i] = code[i + 1] = u' ';
                ++i;
            } else if (c == u'"' || c == u'\'' || c == u'`') {
                state = State::string;
                quote = c;
            }
            break;
        case State::lineComment:
            if (c == u'\n') {
                state = State::code;
            } else {
                code[i] = u' ';
            }
            break;
        case State::blockComment:
            if (c == u'*' && next == u'/') {
                state = State::code;
                code[i] = code[i + 1] = u' ';
                ++i;
            } else if (c != u'\n') {
                code[i] = u' ';
            }
            break;
        case State::string:
            if (c == u'\\' && next != u'\n') {
                code[i] = code[i + 1] = u' ';
                ++i;
            } else if (c == quote) {
                state = State::code;
            } else if (c != u'\n') {
                code[i] = u' ';
            }
            break;
        }
    }
    return code;
}

struct TextDeclarations {
    int count = 0;
    QList<int> linesWithoutFormat; // 1-based
};

// Every object declared as a Text (also a component based on Text) and whether it chooses its text
// format itself; a choice of AutoText is none, as that is the one that guesses.
TextDeclarations textDeclarations(const QString& qml) {
    static const QRegularExpression declaration(QStringLiteral(R"((?<![\w.])(?:\w+\.)?Text\s*\{)"));
    static const QRegularExpression format(QStringLiteral(R"(textFormat\s*:\s*([\w.]+))"));
    const QString code = codeOnly(qml);
    TextDeclarations found;
    for (auto match = declaration.globalMatch(code); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        ++found.count;
        bool declared = false;
        int depth = 1;
        for (qsizetype i = m.capturedEnd(); i < code.size() && depth > 0; ++i) {
            if (code[i] == u'{') {
                ++depth;
            } else if (code[i] == u'}') {
                --depth;
            } else if (depth == 1 && (i == 0 || (!code[i - 1].isLetterOrNumber() && code[i - 1] != u'.'))) {
                const QRegularExpressionMatch f = format.match(code, i, QRegularExpression::NormalMatch,
                                                               QRegularExpression::AnchorAtOffsetMatchOption);
                if (f.hasMatch() && !f.captured(1).endsWith(QLatin1String("AutoText"))) {
                    declared = true;
                }
            }
        }
        if (!declared) {
            found.linesWithoutFormat << int(code.left(m.capturedStart()).count(u'\n')) + 1;
        }
    }
    return found;
}

} // namespace

// Qt guesses rich text when a Text's format is left open, and rich text loads images from any address
// it names: a text from a feed, a server or a file name could make the app fetch. So every Text says
// which format it shows.
class QmlTextFormatsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scanFindsTextsThatLeaveTheFormatOpen_data() {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("open") << "Item {\n    Text { text: model.name }\n}" << QList<int>{2};
        QTest::newRow("declared") << "Text {\n    textFormat: Text.PlainText\n    text: x\n}" << QList<int>{};
        QTest::newRow("declared on one line")
            << "Text { text: x; textFormat: Text.StyledText }" << QList<int>{};
        QTest::newRow("only a child declares")
            << "Text {\n    Item {\n        textFormat: Text.PlainText\n    }\n}" << QList<int>{1};
        QTest::newRow("inside a handler")
            << "Text {\n    onTextChanged: { textFormat: Text.PlainText }\n}" << QList<int>{1};
        QTest::newRow("component based on Text")
            << "Item {}\ncomponent Caption: Text {\n    font.bold: true\n}" << QList<int>{2};
        QTest::newRow("qualified type") << "Q.Text {\n}" << QList<int>{1};
        QTest::newRow("AutoText is no choice") << "Text {\n    textFormat: Text.AutoText\n}" << QList<int>{1};
        QTest::newRow("commented-out format")
            << "Text {\n    // textFormat: Text.PlainText\n}" << QList<int>{1};
        QTest::newRow("comments and strings")
            << "// Text {\n/* Text { */\nItem {\n    property string s: \"Text {\"\n}" << QList<int>{};
        QTest::newRow("other names ending in Text")
            << "SymbolText {\n}\nx.Text.y\nmyText {\n}" << QList<int>{};
        QTest::newRow("similar property") << "Text {\n    mytextFormat: 1\n}" << QList<int>{1};
    }
    void scanFindsTextsThatLeaveTheFormatOpen() {
        QFETCH(QString, qml);
        QTEST(textDeclarations(qml).linesWithoutFormat, "lines");
    }

    void everyTextInTheInterfaceChoosesItsFormat() {
        const QString source = QStringLiteral(QB_SOURCE_DIR "/src");
        QStringList open;
        int texts = 0;
        for (QDirIterator it(source, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const TextDeclarations found = textDeclarations(QString::fromUtf8(file.readAll()));
            texts += found.count;
            for (const int line : found.linesWithoutFormat) {
                open << QStringLiteral("%1:%2").arg(QDir(source).relativeFilePath(path)).arg(line);
            }
        }
        QVERIFY2(texts > 100, "the interface's QML was not found");
        QVERIFY2(open.isEmpty(), qPrintable(QStringLiteral("these Texts need `textFormat: Text.PlainText` "
                                                           "(or a deliberate other format):\n") +
                                            open.join(u'\n')));
    }
};

QB_REGISTER_TEST(QmlTextFormatsTest);
#include "tst_QmlTextFormats.moc"
