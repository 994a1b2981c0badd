/*
 * Scans QML source as text and fails when a text item leaves its format open. codeOnly first
 * blanks comments and strings, then textDeclarations runs its patterns over the result, using
 * declarationsWithout to walk each matched object's body by counting braces, and lineAt turns
 * offsets into line numbers. The data-driven test holds the scanner to small snippets with known
 * lines; the other test runs the same scanner over the QML files below the source directory. A
 * change to a pattern therefore needs a matching row in the snippet table.
 */
#include "support/TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

namespace {

// The QML with comments and string literals blanked out (line breaks kept), so that names and
// braces inside them count for nothing.
QString codeOnly(const QString& qml) {
    enum class State { code, lineComment, blockComment, string };
    // Characters are overwritten in place and never removed, so an offset in the result is the
    // same offset in the source and lineAt still gives the right line.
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
                // Only the same kind of mark ends the string, so an apostrophe inside double
                // quotes does not. The marks themselves stay in the result; what lies between them
                // is blanked.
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
                // An escape is consumed as a pair, so \" does not end the string, while in \\" the
                // two backslashes go together and the quote then does end it. A backslash before a
                // line break goes to the last branch instead, which keeps the break.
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
    // Objects matched, whether or not they pass. Attached tooltip uses are not counted here,
    // although their lines are listed below.
    int count = 0;
    QList<int> linesWithoutFormat; // 1-based
};

int lineAt(const QString& code, qsizetype offset) {
    return int(code.left(offset).count(u'\n')) + 1;
}

// Every object declared by `declaration` whose own body (not a child's, not a handler's) has a
// property matching `property`.
TextDeclarations declarationsWithout(const QString& code, const QRegularExpression& declaration,
                                     const QRegularExpression& property) {
    TextDeclarations found;
    for (auto match = declaration.globalMatch(code); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        ++found.count;
        bool declared = false;
        // The declaration pattern has already consumed the opening brace, so the walk starts
        // inside the body and ends when the depth falls to 0 or the code runs out. Nested objects
        // are not lost: globalMatch goes on right after that brace and finds them as matches of
        // their own.
        int depth = 1;
        for (qsizetype i = m.capturedEnd(); i < code.size() && depth > 0; ++i) {
            if (code[i] == u'{') {
                ++depth;
            } else if (code[i] == u'}') {
                --depth;
            } else if (depth == 1 && (i == 0 || (!code[i - 1].isLetterOrNumber() && code[i - 1] != u'.'))) {
                // Tried only at depth 1 and only where a name can begin, so "mytextFormat" and
                // "x.textFormat" do not count. The anchor makes the match start exactly at i;
                // without it the search would run ahead and accept a property of a child or of a
                // later object.
                declared = declared || property
                                           .match(code, i, QRegularExpression::NormalMatch,
                                                  QRegularExpression::AnchorAtOffsetMatchOption)
                                           .hasMatch();
            }
        }
        if (!declared) {
            found.linesWithoutFormat << lineAt(code, m.capturedStart());
        }
    }
    return found;
}

// Every object declared as a Text (also a component based on Text) that does not say it shows
// plain text, and every Controls text holder that keeps its style's own text item: a tooltip or
// label of the stock style leaves the format open. The attached ToolTip shares such a popup.
TextDeclarations textDeclarations(const QString& qml) {
    // The lookbehind rejects names that merely end in Text, such as SymbolText, while the optional
    // prefix still admits a qualified Q.Text. The patterns are static, so they are built once for
    // all the files.
    static const QRegularExpression text(QStringLiteral(R"((?<![\w.])(?:\w+\.)?Text\s*\{)"));
    static const QRegularExpression plainText(QStringLiteral(R"(textFormat\s*:\s*Text\.PlainText\b)"));
    static const QRegularExpression control(QStringLiteral(R"((?<![\w.])(?:\w+\.)?(?:ToolTip|Label)\s*\{)"));
    static const QRegularExpression ownContent(QStringLiteral(R"(contentItem\s*:)"));
    static const QRegularExpression attached(QStringLiteral(R"((?<![\w.])ToolTip\.(?:text|show)\b)"));
    const QString code = codeOnly(qml);
    TextDeclarations found = declarationsWithout(code, text, plainText);
    const TextDeclarations controls = declarationsWithout(code, control, ownContent);
    found.count += controls.count;
    found.linesWithoutFormat += controls.linesWithoutFormat;
    for (auto match = attached.globalMatch(code); match.hasNext();) {
        // Reported without looking for a format, since an attached use has no body in which one
        // could be declared.
        found.linesWithoutFormat << lineAt(code, match.next().capturedStart());
    }
    // The three passes each list their lines in source order but are appended one after another.
    // Sorting merges them, and the snippet rows compare whole lists, so order matters.
    std::sort(found.linesWithoutFormat.begin(), found.linesWithoutFormat.end());
    return found;
}

} // namespace

// Qt guesses rich text when a Text's format is left open, and rich text loads images from any address
// it names: a text from a feed, a server, a catalogue title or a file name could make the app fetch
// or show markup. So every Text shows plain text, and says so.
class QmlTextFormatsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scanFindsTextsThatLeaveTheFormatOpen_data() {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("open") << "Item {\n    Text { text: model.name }\n}" << QList<int>{2};
        QTest::newRow("declared") << "Text {\n    textFormat: Text.PlainText\n    text: x\n}" << QList<int>{};
        QTest::newRow("declared on one line")
            << "Text { text: x; textFormat: Text.PlainText }" << QList<int>{};
        // Naming a format is not enough: every choice other than PlainText is reported as well.
        QTest::newRow("styled text") << "Text { text: x; textFormat: Text.StyledText }" << QList<int>{1};
        QTest::newRow("rich text") << "Text {\n    textFormat: Text.RichText\n}" << QList<int>{1};
        QTest::newRow("markdown") << "Text {\n    textFormat: Text.MarkdownText\n}" << QList<int>{1};
        QTest::newRow("plain text prefix only")
            << "Text {\n    textFormat: Text.PlainTextual\n}" << QList<int>{1};
        QTest::newRow("stock tooltip")
            << "Item {\n    ToolTip {\n        text: title\n    }\n}" << QList<int>{2};
        QTest::newRow("tooltip with its own plain text")
            << "ToolTip {\n    contentItem: Text {\n        textFormat: Text.PlainText\n    }\n}"
            << QList<int>{};
        QTest::newRow("tooltip with an open text")
            << "ToolTip {\n    contentItem: Text {\n        text: x\n    }\n}" << QList<int>{2};
        QTest::newRow("stock label") << "C.Label { text: x }" << QList<int>{1};
        QTest::newRow("attached tooltip")
            << "Item {\n    ToolTip.text: title\n    onClicked: ToolTip.show(title)\n}" << QList<int>{2, 3};
        QTest::newRow("names ending in ToolTip") << "HoverToolTip {\n    text: x\n}" << QList<int>{};
        QTest::newRow("only a child declares")
            << "Text {\n    Item {\n        textFormat: Text.PlainText\n    }\n}" << QList<int>{1};
        // The handler's braces raise the depth to 2, so the look-alike label inside it is not
        // taken for the property.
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
        // QTEST compares with the "lines" column of the current row, so that name must stay the
        // same as in the data function.
        QTEST(textDeclarations(qml).linesWithoutFormat, "lines");
    }

    void everyTextInTheInterfaceChoosesItsFormat() {
        const QString source = QStringLiteral(QB_SOURCE_DIR "/src");
        // Gathered over all files before anything is checked, so one failing run names every place
        // to change.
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
        // With a wrong source path the iterator would yield no files and the list of open texts
        // would be empty, which would pass. Requiring more than 100 declarations rules that out.
        QVERIFY2(texts > 100, "the interface's QML was not found");
        QVERIFY2(open.isEmpty(), qPrintable(QStringLiteral("these need `textFormat: Text.PlainText` "
                                                           "(a Controls tooltip or label: its own Text):\n") +
                                            open.join(u'\n')));
    }
};

QB_REGISTER_TEST(QmlTextFormatsTest);
#include "tst_QmlTextFormats.moc"
