/*
 * Checks that enum cases turn into stored text and back by exact spelling, and that URLCollector
 * keeps all appends when several threads share it. The threaded test writes the thread and item
 * number into each path, joins the workers, then reads the numbers back to prove that nothing was
 * lost or reordered within a thread.
 */
#include "model/URLCollector.h"
#include "model/WorkspaceEnums.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <thread>
#include <vector>

class WorkspaceEnumsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rawValuesAreExactCaseNames() {
        QCOMPARE(qb::fromRawValue<qb::WorkspacePage>(u"home"), qb::WorkspacePage::home);
        QVERIFY(!qb::fromRawValue<qb::WorkspacePage>(u"Home"));
        QCOMPARE(qb::rawValue(qb::WorkspacePage::styleStudio), QStringLiteral("styleStudio"));
        // The word auto is a C++ keyword, so the enumerator has another name while the text stays
        // auto.
        QCOMPARE(qb::fromRawValue<qb::AppLanguagePreference>(u"auto"), qb::AppLanguagePreference::automatic);
        QCOMPARE(qb::fromRawValue<qb::HomeColorApplicationMode>(u"gradient"),
                 qb::HomeColorApplicationMode::gradient);
        // A trailing space is enough for a refusal, as text is not trimmed before matching.
        QVERIFY(!qb::fromRawValue<qb::ActionMode>(u"restore "));
        const std::vector<qb::WorkspacePage> expected{
            qb::WorkspacePage::home, qb::WorkspacePage::templates, qb::WorkspacePage::myAssets,
            qb::WorkspacePage::styleStudio, qb::WorkspacePage::favorites};
        QVERIFY(qb::allCases<qb::WorkspacePage>() == expected);
    }

    void collectorKeepsEveryAppendFromEveryThread() {
        qb::URLCollector collector;
        constexpr int threads = 8;
        constexpr int perThread = 500;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&collector, t] {
                for (int i = 0; i < perThread; ++i) {
                    collector.append(QUrl::fromLocalFile(QStringLiteral("/tmp/%1/%2").arg(t).arg(i)));
                }
            });
        }
        for (auto& worker : workers) {
            worker.join();
        }
        // Read only after the joins, when no append can still be running.
        const QList<QUrl> urls = collector.urls();
        QCOMPARE(urls.size(), threads * perThread);
        // Each thread's own appends stay in their order.
        for (int t = 0; t < threads; ++t) {
            // Starts below item 0 so that the first comparison passes.
            int last = -1;
            for (const QUrl& url : urls) {
                const QStringList parts = url.path().split('/');
                // The path /tmp/3/7 splits into an empty part, tmp, 3 and 7, so index 2 is the
                // thread and index 3 the item.
                if (parts[2].toInt() == t) {
                    QVERIFY(parts[3].toInt() > last);
                    last = parts[3].toInt();
                }
            }
            QCOMPARE(last, perThread - 1);
        }
    }

    void collectorKeepsDuplicatesAndStartsEmpty() {
        qb::URLCollector collector;
        QVERIFY(collector.urls().isEmpty());
        const QUrl url = QUrl::fromLocalFile(QStringLiteral("/tmp/a"));
        collector.append(url);
        collector.append(url);
        QCOMPARE(collector.urls(), (QList<QUrl>{url, url}));
    }
};

QB_REGISTER_TEST(WorkspaceEnumsTest);
#include "tst_WorkspaceEnums.moc"
