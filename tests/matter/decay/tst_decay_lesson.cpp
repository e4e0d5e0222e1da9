// The decay's settings saved and opened again: the three boxes as typed and
// whether "VALIDATION" accepted what they show, written to a file, read back
// and applied to a fresh window, which presses "VALIDATION" when it was; a
// validation the window refuses refuses the lesson with the window's own
// message; and every refusal of the state leaving the fresh window unchanged.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/catalogue.h"
#include "matter/decay/decay_window.h"
#include "shell/forms/timer.h"
#include "tests/support/lesson.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

using test::throughFile;
using test::set;

using Window = test::WindowFixture<DecayWindow>;

void type(const Window& f, const char* box, const QString& text)
{
    if (!text.isNull())
        f.find<QLineEdit>(QString::fromLatin1(box))->setText(text);
}

QString validated(const Lesson& l)
{
    for (const LessonEntry& e : l.state)
        if (e.name == QStringLiteral("validé"))
            return e.value;
    return {};
}

} // namespace

class TestDecayLesson : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("halfLife");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("validate");
        QTest::addColumn<QString>("thenTyped"); // typed in Text1 after the validation
        QTest::addColumn<bool>("run");
        // The lesson of the issue: 5 000 nuclei with a half-life of 2 s.
        QTest::newRow("5000 nuclei, 2 s, validated") << "20" << "2" << "5000" << true << QString() << false;
        QTest::newRow("validated and run a while") << "7" << "0.5" << "1001" << true << QString() << true;
        QTest::newRow("typed, not validated") << "3" << "1" << "50" << false << QString() << false;
        QTest::newRow("as opened") << QString() << QString() << QString() << false << QString() << false;
        QTest::newRow("edited after the validation") << "20" << "2" << "100" << true << "30" << false;
        QTest::newRow("a fraction of a nucleus") << "10" << "2" << "10.5" << true << QString() << false;
    }
    void roundTrip()
    {
        QFETCH(QString, duration);
        QFETCH(QString, halfLife);
        QFETCH(QString, count);
        QFETCH(bool, validate);
        QFETCH(QString, thenTyped);
        QFETCH(bool, run);
        Window teacher(QStringLiteral("désintégration"));
        type(teacher, "Text1", duration);
        type(teacher, "Text2", halfLife);
        type(teacher, "Text3", count);
        if (validate)
            teacher.find<QPushButton>(QStringLiteral("Command2"))->click();
        type(teacher, "Text1", thenTyped);
        if (run) {
            teacher.find<QPushButton>(QStringLiteral("Command1"))->click();
            for (int i = 0; i < 5; ++i)
                teacher->step();
        }
        const Lesson saved = teacher->lesson();
        const bool shownValidated = validate && thenTyped.isNull();
        QCOMPARE(validated(saved), lessonFlag(shownValidated));

        Window fresh(QStringLiteral("désintégration"));
        QCOMPARE(fresh->applyLesson(throughFile(saved)), QString());
        // A file keeps a box's text as it showed, blanks included (" 10").
        QCOMPARE(fresh->lesson(), saved);
        QCOMPARE(fresh->state().parametresvalides, shownValidated);
        if (shownValidated) {
            const decay::DecayState& s = teacher->state();
            const decay::DecayState& t = fresh->state();
            QCOMPARE(t.dureeobservation, s.dureeobservation);
            QCOMPARE(t.demivie, s.demivie);
            QCOMPARE(t.nombreinitial, s.nombreinitial);
            QCOMPARE(t.nombrenoyaux, t.nombreinitial); // all radioactive: a fresh observation
            QCOMPARE(fresh.find<Timer>(QStringLiteral("Timer1"))->interval(),
                     teacher.find<Timer>(QStringLiteral("Timer1"))->interval());
            QCOMPARE(fresh->defaultButton(), fresh.find<QPushButton>(QStringLiteral("Command1")));
        }
        QVERIFY(!fresh->isRunning());
    }

    // Boxes a validation refuses: the window's warning is the refusal.
    void validationRefused()
    {
        Window fresh(QStringLiteral("désintégration"));
        Lesson l = fresh->lesson();
        l.windows[0].controls = {{QStringLiteral("Text3"), QStringLiteral("100001")}};
        l.state = {{QStringLiteral("validé"), QStringLiteral("oui")}};
        QCOMPARE(fresh->applyLesson(throughFile(l)),
                 QStringLiteral("Nombre initial de noyaux incorrect. Choisissez un nombre compris entre 1 et 100000."));
        QVERIFY(fresh.script.asked.empty()); // recorded, not shown
    }

    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("an unknown name") << "noyaux" << "5000";
        QTest::newRow("validé neither oui nor non") << "validé" << "1";
    }
    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        Window teacher(QStringLiteral("désintégration"));
        type(teacher, "Text3", QStringLiteral("5000"));
        teacher.find<QPushButton>(QStringLiteral("Command2"))->click();
        Lesson bad = teacher->lesson();
        set(bad.state, name, value);

        Window fresh(QStringLiteral("désintégration"));
        const Lesson before = fresh->lesson();
        QVERIFY(!fresh->applyLesson(throughFile(bad)).isEmpty());
        QCOMPARE(fresh->lesson(), before);
        QVERIFY(!fresh->state().parametresvalides);
        QCOMPARE(fresh->state().nombreinitial, 10.0);
    }

    // The state holds one word, "validé": "oui" or "non" and nothing near
    // them; "oui" validates the boxes as they are.
    void limits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("validé left empty") << "validé" << "" << false;
        QTest::newRow("validé") << "validé" << "oui" << true;
        QTest::newRow("validée, a letter more") << "validée" << "oui" << false;
    }
    void limits()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, taken);
        Window fresh(QStringLiteral("désintégration"));
        const test::StateTried tried = test::tryState(fresh.window(), name, value);
        if (taken) {
            QVERIFY2(tried.refusal.isEmpty(), qPrintable(tried.refusal));
            QVERIFY(fresh->state().parametresvalides);
        } else {
            QVERIFY(!tried.refusal.isEmpty());
            QVERIFY(tried.unchanged);
            QVERIFY(!fresh->state().parametresvalides);
        }
    }
};

QTEST_MAIN(TestDecayLesson)
#include "tst_decay_lesson.moc"
