// The chemical transformation's settings saved and opened again: the level
// bars, the boxes and the four parameters set with "-" and "+", written to a
// file, read back and applied to a fresh window by pressing the buttons, to
// the exact value the teacher's presses left (0.1 steps leave residues); at
// rest and during a simulation; and every refusal, the values the buttons
// cannot reach among them, leaving the fresh window unchanged.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "app/catalogue.h"
#include "matter/reaction/reaction_window.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "tests/support/lesson.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

using test::throughFile;
using test::set;

using Window = test::WindowFixture<ReactionWindow>;

// Presses given as "button×times" pairs, in order.
void press(const Window& f, const QList<QPair<QString, int>>& presses)
{
    for (const auto& [name, times] : presses)
        for (int i = 0; i < times; ++i)
            f.find<QPushButton>(name)->click();
}

void compareSettings(const Window& a, const Window& b)
{
    const reaction::ReactionState& s = a->state();
    const reaction::ReactionState& t = b->state();
    QCOMPARE(t.niveauinitial, s.niveauinitial);
    QCOMPARE(t.elimination, s.elimination);
    QCOMPARE(t.probabiliteab, s.probabiliteab);
    QCOMPARE(t.probabilitecd, s.probabilitecd);
    QCOMPARE(t.nombrechocs, s.nombrechocs);
    QCOMPARE(t.nombresolvant, s.nombresolvant);
    QCOMPARE(b.find<Timer>(QStringLiteral("Timer"))->interval(), a.find<Timer>(QStringLiteral("Timer"))->interval());
    for (const char* box : {"TextAB", "TextCD", "Textnr", "textnsolvant"})
        QCOMPARE(b.find<QLineEdit>(QString::fromLatin1(box))->text(), a.find<QLineEdit>(QString::fromLatin1(box))->text());
    QVERIFY(!b.find<Timer>(QStringLiteral("Timer"))->isEnabled());
}

} // namespace

using Presses = QList<QPair<QString, int>>;

class TestReactionLesson : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void roundTrip_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<bool>("running");
        QTest::newRow("as opened") << Presses{} << false;
        // The lesson of the issue: 30 % and 10 %, 200 molecules of solvent.
        QTest::newRow("30 % and 10 %, 200 of solvent")
            << Presses{{"Command1", 2}, {"Command4", 1}, {"Command7", 4}} << false;
        // Shown as 0 %, yet 2.8e-17: one more "-" gives 0 exactly.
        QTest::newRow("AB brought down to a residue") << Presses{{"Command1", 5}} << false;
        QTest::newRow("AB brought down to 0 exactly") << Presses{{"Command1", 6}} << false;
        QTest::newRow("CD raised to 0.9999999999999999") << Presses{{"Command4", 10}} << false;
        QTest::newRow("CD up to 1 and down: 0.9") << Presses{{"Command4", 11}, {"Command3", 1}} << false;
        QTest::newRow("the bounds of chocs and solvent")
            << Presses{{"Command6", 60}, {"Command7", 12}} << false;
        QTest::newRow("2 chocs, and AB round and back")
            << Presses{{"Command5", 20}, {"Command2", 3}, {"Command1", 3}} << false;
        QTest::newRow("saved during a simulation") << Presses{{"Command2", 1}, {"Command8", 1}} << true;
    }
    void roundTrip()
    {
        QFETCH(Presses, presses);
        QFETCH(bool, running);
        Window teacher(QStringLiteral("Equilibrechimique1"));
        teacher.find<ScrollBar>(QStringLiteral("niveauScrollo(1)"))->setValue(40); // 300 A
        teacher.find<ScrollBar>(QStringLiteral("niveauScrollo(2)"))->setValue(0);  // 500 B
        teacher.find<QCheckBox>(QStringLiteral("CourbeCheck(3)"))->click();
        teacher.find<QCheckBox>(QStringLiteral("Check1"))->click();
        press(teacher, presses);
        if (running) {
            teacher.find<QPushButton>(QStringLiteral("simuboutton"))->click();
            teacher->step();
        }
        const Lesson saved = teacher->lesson();

        Window fresh(QStringLiteral("Equilibrechimique1"));
        QCOMPARE(fresh->applyLesson(throughFile(saved)), QString());
        compareSettings(teacher, fresh);
        if (!running) // while running the bars are kept in the state, at rest among the controls
            QCOMPARE(fresh->lesson(), saved);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("an unknown name") << "température" << "20";
        QTest::newRow("0.55, between two presses") << "probabilité AB" << "0.55";
        QTest::newRow("a probability above 1") << "probabilité CD" << "1.1";
        QTest::newRow("a negative probability") << "probabilité CD" << "-0.1";
        QTest::newRow("a probability not a number") << "probabilité AB" << "moitié";
        QTest::newRow("an odd number of chocs") << "chocs" << "21";
        QTest::newRow("chocs past 100") << "chocs" << "102";
        QTest::newRow("chocs below 2") << "chocs" << "0";
        QTest::newRow("chocs not whole") << "chocs" << "20.5";
        QTest::newRow("solvent between two presses") << "solvant" << "75";
        QTest::newRow("solvent past 500") << "solvant" << "550";
        QTest::newRow("a level bar out of its range") << "niveauScrollo(1)" << "101";
    }
    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        Window teacher(QStringLiteral("Equilibrechimique1"));
        teacher.find<ScrollBar>(QStringLiteral("niveauScrollo(1)"))->setValue(40);
        press(teacher, {{"Command2", 2}, {"Command6", 2}, {"Command7", 1}});
        Lesson bad = teacher->lesson();
        set(bad.state, name, value);

        Window fresh(QStringLiteral("Equilibrechimique1"));
        const Lesson before = fresh->lesson();
        QVERIFY(!fresh->applyLesson(throughFile(bad)).isEmpty());
        QCOMPARE(fresh->lesson(), before);
        QCOMPARE(fresh->state().probabiliteab, 0.5);
        QCOMPARE(fresh->state().nombrechocs, 20);
        QCOMPARE(fresh->state().niveauinitial[1], 0.0);
    }

    // Each bound of the state: the value a step outside refused with the
    // window as it was, the value at the bound taken and in force. A written
    // probability stands for the one the buttons reach within 1e-9 of it.
    void limits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("probability 0") << "probabilité AB" << "0" << true;
        QTest::newRow("probability a step below 0") << "probabilité AB" << "-0.000000002" << false;
        QTest::newRow("probability 1") << "probabilité CD" << "1" << true;
        QTest::newRow("probability a step past 1") << "probabilité CD" << "1.000000002" << false;
        QTest::newRow("0.3 written within the tolerance") << "probabilité AB" << "0.3000000009" << true;
        QTest::newRow("0.3 written past the tolerance") << "probabilité AB" << "0.3000000011" << false;
        QTest::newRow("chocs 0") << "chocs" << "0" << false;
        QTest::newRow("chocs 1") << "chocs" << "1" << false;
        QTest::newRow("chocs 2") << "chocs" << "2" << true;
        QTest::newRow("chocs 100") << "chocs" << "100" << true;
        QTest::newRow("chocs 101") << "chocs" << "101" << false;
        QTest::newRow("chocs 102") << "chocs" << "102" << false;
        QTest::newRow("solvent -50") << "solvant" << "-50" << false;
        QTest::newRow("solvent 0") << "solvant" << "0" << true;
        QTest::newRow("solvent 500") << "solvant" << "500" << true;
        QTest::newRow("solvent 501") << "solvant" << "501" << false;
        QTest::newRow("solvent 550") << "solvant" << "550" << false;
        QTest::newRow("a level bar at -1") << "niveauScrollo(2)" << "-1" << false;
        QTest::newRow("a level bar at 0") << "niveauScrollo(2)" << "0" << true;
        QTest::newRow("a level bar at 100") << "niveauScrollo(2)" << "100" << true;
        QTest::newRow("a level bar at 101") << "niveauScrollo(2)" << "101" << false;
        QTest::newRow("elimination left empty") << "Check1" << "" << false;
        QTest::newRow("elimination on") << "Check1" << "oui" << true;
    }
    void limits()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, taken);
        Window fresh(QStringLiteral("Equilibrechimique1"));
        const test::StateTried tried = test::tryState(fresh.window(), name, value);
        if (taken) {
            QVERIFY2(tried.refusal.isEmpty(), qPrintable(tried.refusal));
            // In force: the state's entry, or the control's when it is one.
            const Lesson now = fresh->lesson();
            QString shown = QStringLiteral("(absent)");
            for (const auto* entries : {&now.windows[0].controls, &now.state})
                for (const LessonEntry& e : *entries)
                    if (e.name == name)
                        shown = e.value;
            QCOMPARE(lessonFlagValue(shown), lessonFlagValue(value));
            QVERIFY2(std::fabs(lessonNumberValue(shown).value_or(-1) - lessonNumberValue(value).value_or(-1)) <= 1e-9,
                     qPrintable(shown));
        } else {
            QVERIFY(!tried.refusal.isEmpty());
            QVERIFY(tried.unchanged);
        }
    }

    // A probability written by hand as it is shown stands for the value the
    // buttons reach beside it.
    void probabilityWrittenByHand()
    {
        Window fresh(QStringLiteral("Equilibrechimique1"));
        Lesson l = fresh->lesson();
        l.state = {{QStringLiteral("probabilité AB"), QStringLiteral("0.3")},
                   {QStringLiteral("probabilité CD"), QStringLiteral("1")}};
        QCOMPARE(fresh->applyLesson(l), QString());
        QCOMPARE(fresh->state().probabiliteab, 0.5 - 0.1 - 0.1);
        QCOMPARE(fresh->state().probabilitecd, 1.0);
        QCOMPARE(fresh.find<QLineEdit>(QStringLiteral("TextAB"))->text(), QStringLiteral(" 30"));
    }
};

QTEST_MAIN(TestReactionLesson)
#include "tst_reaction_lesson.moc"
