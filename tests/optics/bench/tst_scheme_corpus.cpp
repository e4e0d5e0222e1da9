// Replays the fuzzer's seed corpus (files the suite writes, and broken ones)
// through the fuzz entry point in every build.
#include <QDir>
#include <QFile>
#include <QTest>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

class TestSchemeCorpus : public QObject {
    Q_OBJECT
private slots:
    void replay()
    {
        const QDir corpus(QStringLiteral(SORAVEL_CORPUS_DIR));
        const QStringList files = corpus.entryList(QDir::Files);
        QVERIFY(files.size() >= 5);
        for (const QString& name : files) {
            QFile f(corpus.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                            std::size_t(bytes.size())),
                     0);
        }
    }
};

QTEST_APPLESS_MAIN(TestSchemeCorpus)
#include "tst_scheme_corpus.moc"
