// Random users over every window of the catalogue: a seeded stream of clicks,
// drags, keys, typed texts, slider moves, menu entries and timer ticks per
// window, with the invariants checked after every event (see monkey.h).
//
// SORAVEL_MONKEY_EVENTS (default 2000) and SORAVEL_MONKEY_SEED set the length
// and the seed; scripts/monkey runs long streams.

#include <QTemporaryDir>
#include <QTest>

#include "app/catalogue.h"
#include "tests/monkey/monkey.h"

using namespace soravel;

namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

QtMessageHandler g_testHandler = nullptr;

// The offscreen platform says at each raise() or size hint that it cannot:
// not a finding, and hundreds of thousands of lines in a long run.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_testHandler(type, context, text);
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        prepareApplication();
        g_testHandler = qInstallMessageHandler(quietPlatform);
    }

    // Every catalogue window, found from the catalogue: a new activity is
    // covered without a line here. The windows they open (dialogs, secondary
    // windows, help) are reached by the stream itself.
    void streams_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("home") << QStringLiteral("home");
        for (const CatalogueEntry& e : catalogueEntries())
            QTest::newRow(qPrintable(e.windowName)) << e.windowName;
    }
    void streams()
    {
        QFETCH(QString, window);
        const int events = int(envNumber("SORAVEL_MONKEY_EVENTS", 2000));
        const std::uint64_t seed = envNumber("SORAVEL_MONKEY_SEED", 20261213);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        test::Monkey monkey(seed, folder.path());
        const QString failed = monkey.run(window, events);
        QStringList reached = monkey.visited().values();
        reached.sort();
        qInfo("%d events on %s; windows reached: %s", monkey.eventsRun(), qPrintable(window),
              qPrintable(reached.join(QStringLiteral(" | "))));
        if (!failed.isEmpty())
            QFAIL(qPrintable(failed));
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
