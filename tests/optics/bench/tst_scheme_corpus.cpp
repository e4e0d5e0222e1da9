// Replays the fuzzer's seed corpus (files the suite writes, and broken ones):
// each file has its expectation here, accepted with the values it holds or
// refused for its reason, and goes through the fuzz entry point (read, write
// back, read again) in every build. A file added to the corpus without a row
// fails the test.
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include "optics/bench/model/scheme_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

using namespace soravel::optics;

Q_DECLARE_METATYPE(soravel::optics::SchemeError)

namespace {

// What an accepted file holds, checked record by record where it says
// something: the lens 1 box, the object's abscissa and size, the tracing step
// and the single-colour option.
struct Holds {
    int lensOne = 0;       // record 20, Checklentille(1)
    float abscisseA = 0;   // record 34
    float tailleAB = 0;    // record 35
    int etape = 0;         // record 48
    int couleurunique = 0; // record 55
};

QByteArray readCorpusFile(const QString& name)
{
    QFile f(QDir(QStringLiteral(SORAVEL_CORPUS_DIR)).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every corpus file and what must come of it.
struct Expectation {
    const char* file;
    SchemeError error; // None: accepted
    Holds holds;
};
const Expectation kCorpus[] = {
    {"empty_bench.opt", SchemeError::None, {0, -0.5f, 0.05f, 0, 0}},
    {"one_lens.opt", SchemeError::None, {1, -0.5f, 0.05f, 1, 0}},
    {"everything.opt", SchemeError::None, {1, -0.5f, 0.05f, 3, 0}},
    {"object_at_infinity.opt", SchemeError::None, {1, -1000.0f, 110.0f, 3, 0}},
    {"by_hand_single_colour.opt", SchemeError::None, {1, -1000.0f, 110.0f, 1, 1}},
    {"bad_tag.opt", SchemeError::BadTag, {}},
    {"short.opt", SchemeError::TooShort, {}},
};

} // namespace

class TestSchemeCorpus : public QObject {
    Q_OBJECT
private slots:
    void everyFileHasAnExpectation()
    {
        const QStringList files = QDir(QStringLiteral(SORAVEL_CORPUS_DIR)).entryList(QDir::Files);
        QSet<QString> expected;
        for (const Expectation& e : kCorpus)
            expected.insert(QString::fromLatin1(e.file));
        QCOMPARE(QSet<QString>(files.begin(), files.end()), expected);
    }

    void replay_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<soravel::optics::SchemeError>("error");
        QTest::addColumn<int>("lensOne");
        QTest::addColumn<float>("abscisseA");
        QTest::addColumn<float>("tailleAB");
        QTest::addColumn<int>("etape");
        QTest::addColumn<int>("couleurunique");
        for (const Expectation& e : kCorpus)
            QTest::newRow(e.file) << QString::fromLatin1(e.file) << e.error << e.holds.lensOne << e.holds.abscisseA
                                  << e.holds.tailleAB << e.holds.etape << e.holds.couleurunique;
    }
    void replay()
    {
        QFETCH(QString, file);
        QFETCH(soravel::optics::SchemeError, error);
        const QByteArray bytes = readCorpusFile(file);
        QVERIFY(!bytes.isEmpty());
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        const SchemeReading r = readScheme(std::span<const std::uint8_t>(data, std::size_t(bytes.size())));
        QCOMPARE(r.error, error);
        QCOMPARE(r.scheme.has_value(), error == SchemeError::None);
        // The fuzz entry aborts on a crash or on an accepted file that does
        // not read back the same once written.
        QCOMPARE(LLVMFuzzerTestOneInput(data, std::size_t(bytes.size())), 0);
        if (!r.scheme)
            return;
        QFETCH(int, lensOne);
        QFETCH(float, abscisseA);
        QFETCH(float, tailleAB);
        QFETCH(int, etape);
        QFETCH(int, couleurunique);
        const Scheme& s = *r.scheme;
        QCOMPARE(int(s.boxes[19]), lensOne);
        QCOMPARE(s.singles[5], abscisseA);
        QCOMPARE(s.singles[6], tailleAB);
        QCOMPARE(int(s.etape), etape);
        QCOMPARE(int(s.couleurunique), couleurunique);
        QCOMPARE(s.singles[0], -1.0f); // every accepted seed shows the default view
        QCOMPARE(s.singles[1], 1.0f);
    }
};

QTEST_APPLESS_MAIN(TestSchemeCorpus)
#include "tst_scheme_corpus.moc"
