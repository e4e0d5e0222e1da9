// The eigenmodes' lessons: modes set by hand (amplitudes, the sum shown, the
// oscilloscope's bars and switch, the cursor placed, the number of points
// typed into "Option"), written, read back and applied to a fresh window,
// give the same settings; a lesson that does not suit is refused with the
// fresh window as it was.
#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <memory>

#include "app/catalogue.h"
#include "shell/dialogs/dialogs.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "tests/support/lesson.h"
#include "waves/eigenmodes/eigenmodes_window.h"

using namespace soravel;

namespace {

using test::control;

const QString kName = QStringLiteral("Harmoniques");

std::unique_ptr<EigenmodesWindow> freshWindow() { return test::freshWindow<EigenmodesWindow>(kName); }

// The settings a lesson is to give back (not the animation's time or sweep).
void compareSettings(const eigenmodes::ModesState& a, const eigenmodes::ModesState& b)
{
    QCOMPARE(a.amplitude, b.amplitude);
    QCOMPARE(a.nbmarques, b.nbmarques);
    QCOMPARE(a.ecrancurseur, b.ecrancurseur);
    QCOMPARE(a.positioncurseur, b.positioncurseur);
    QCOMPARE(a.basetemps, b.basetemps);
    QCOMPARE(a.echelleoscillo, b.echelleoscillo);
    QCOMPARE(a.oscilloactif, b.oscilloactif);
}

Lesson withState(Lesson lesson, const QString& name, const QString& value)
{
    test::set(lesson.state, name, value);
    return lesson;
}

} // namespace

class EigenmodesLessonTest : public QObject {
    Q_OBJECT
private slots:
    void teachersModesComeBackInAFreshWindow_data();
    void teachersModesComeBackInAFreshWindow();
    void cursorFromHalfAnEntry_data();
    void cursorFromHalfAnEntry();
    void refusedLessonChangesNothing_data();
    void refusedLessonChangesNothing();
    void limits_data();
    void limits();
};

void EigenmodesLessonTest::teachersModesComeBackInAFreshWindow_data()
{
    QTest::addColumn<QString>("typed");     // into "Option"
    QTest::addColumn<int>("screen");        // pressed (0: the window's background)
    QTest::addColumn<int>("scale");         // the oscilloscope's vertical bar, moved there
    QTest::addColumn<bool>("oscilloscope");
    QTest::addRow("50.5 points, screen 2, scale 4, switch on") << "50.5" << 2 << 4 << true;
    QTest::addRow("the sum's screen, scale moved back to the top") << "20" << 6 << 1 << false;
    QTest::addRow("no cursor, scale as loaded") << "100" << 0 << 0 << true;
}

void EigenmodesLessonTest::teachersModesComeBackInAFreshWindow()
{
    QFETCH(QString, typed);
    QFETCH(int, screen);
    QFETCH(int, scale);
    QFETCH(bool, oscilloscope);
    ScriptedDialogs script;
    auto w = freshWindow();
    control<QScrollBar>(w.get(), QStringLiteral("amplitudescroll(1)"))->setValue(20);
    control<QScrollBar>(w.get(), QStringLiteral("amplitudescroll(3)"))->setValue(70);
    control<QScrollBar>(w.get(), QStringLiteral("basetempsscroll"))->setValue(8);
    control<QCheckBox>(w.get(), QStringLiteral("Check1"))->click();
    if (scale > 0) {
        // Moved off its top position first: back at the top, it no longer
        // gives the load's scale.
        auto* bar = control<QScrollBar>(w.get(), QStringLiteral("échelleverticaleosciloscroll"));
        bar->setValue(5);
        bar->setValue(scale);
    }
    script.texts.push_back(typed);
    control<QAction>(w.get(), QStringLiteral("Optio"))->trigger();
    if (screen > 0)
        w->screenPressed(screen, 130.5);
    else
        w->backgroundPressed();
    if (oscilloscope)
        w->switchPressed(0);

    const eigenmodes::ModesState set = w->state();
    QCOMPARE(set.nbmarques, typed.toDouble());
    const QByteArray bytes = writeLesson(w->lesson());
    w.reset();
    const LessonReading read = readLesson(bytes);
    QVERIFY2(read.lesson, qPrintable(read.error));

    auto fresh = freshWindow();
    QCOMPARE(fresh->applyLesson(*read.lesson), QString());
    QCOMPARE(QString::fromUtf8(writeLesson(fresh->lesson())), QString::fromUtf8(bytes));
    compareSettings(fresh->state(), set);
    QCOMPARE(control<QWidget>(fresh.get(), QStringLiteral("masque"))->isHidden(), true);
    // Nothing was asked of the teacher's dialogs while the lesson was applied.
    QCOMPARE(script.asked.size(), size_t(1));
}

// A file edited by hand may name the cursor's screen or its abscissa alone:
// the other is the window's own (screen 1 when it has no cursor yet).
void EigenmodesLessonTest::cursorFromHalfAnEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("screen");
    QTest::addColumn<double>("at");
    QTest::addRow("the abscissa alone") << QStringLiteral("position") << QStringLiteral("0.3") << 1 << 0.3;
    QTest::addRow("the screen alone") << QStringLiteral("écran") << QStringLiteral("4") << 4 << -1.0;
}

void EigenmodesLessonTest::cursorFromHalfAnEntry()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(int, screen);
    QFETCH(double, at);
    auto teacher = freshWindow();
    Lesson lesson = teacher->lesson();
    lesson.state.clear();
    test::set(lesson.state, name, value);
    auto fresh = freshWindow();
    const double before = fresh->state().positioncurseur;
    QCOMPARE(fresh->applyLesson(lesson), QString());
    QCOMPARE(fresh->state().ecrancurseur, screen);
    QCOMPARE(fresh->state().positioncurseur, at < 0 ? before : at);
}

void EigenmodesLessonTest::refusedLessonChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addRow("unknown name") << "longueur" << "2";
    QTest::addRow("points not a number") << "marques" << "beaucoup";
    QTest::addRow("points with a tail") << "marques" << "50 points";
    QTest::addRow("too few points") << "marques" << "19";
    QTest::addRow("too many points") << "marques" << "101";
    QTest::addRow("no such screen") << "écran" << "7";
    QTest::addRow("cursor past the string") << "position" << "1.5";
    QTest::addRow("cursor not a number") << "position" << "milieu";
    QTest::addRow("switch neither on nor off") << "oscilloscope" << "peut-être";
    QTest::addRow("given twice") << "écran" << "2"; // with the row's own entry added below
}

void EigenmodesLessonTest::refusedLessonChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    auto fresh = freshWindow();
    // Otherwise valid: 40 points, the cursor on screen 3.
    Lesson lesson = withState(fresh->lesson(), QStringLiteral("marques"), QStringLiteral("40"));
    lesson = withState(lesson, QStringLiteral("écran"), QStringLiteral("3"));
    if (QByteArray(QTest::currentDataTag()) == "given twice")
        lesson.state.push_back({name, value});
    else
        lesson = withState(lesson, name, value);
    const Lesson before = fresh->lesson();
    const eigenmodes::ModesState state = fresh->state();

    QVERIFY(!fresh->applyLesson(lesson).isEmpty());
    QCOMPARE(fresh->lesson(), before);
    compareSettings(fresh->state(), state);
}

// Each bound of the state: the value a step outside refused with the window
// as it was, the value at the bound taken and in force.
void EigenmodesLessonTest::limits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("taken");
    QTest::addRow("points a step below 20") << "marques" << "19.999999" << false;
    QTest::addRow("20 points") << "marques" << "20" << true;
    QTest::addRow("100 points") << "marques" << "100" << true;
    QTest::addRow("points a step past 100") << "marques" << "100.000001" << false;
    QTest::addRow("screen -1") << "écran" << "-1" << false;
    QTest::addRow("screen 0, no cursor") << "écran" << "0" << true;
    QTest::addRow("screen 6, the sum's") << "écran" << "6" << true;
    QTest::addRow("screen 7") << "écran" << "7" << false;
    QTest::addRow("cursor a step before the string") << "position" << "-0.000001" << false;
    QTest::addRow("cursor at the fixed end 0") << "position" << "0" << true;
    QTest::addRow("cursor at the fixed end 1 m") << "position" << "1" << true;
    QTest::addRow("cursor a step past the string") << "position" << "1.000001" << false;
    QTest::addRow("switch left empty") << "oscilloscope" << "" << false;
    QTest::addRow("switch on") << "oscilloscope" << "oui" << true;
    QTest::addRow("scale set left empty") << "échelle réglée" << "" << false;
    QTest::addRow("scale set") << "échelle réglée" << "oui" << true;
}

void EigenmodesLessonTest::limits()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, taken);
    auto fresh = freshWindow();
    const eigenmodes::ModesState state = fresh->state();
    const test::StateTried tried = test::tryState(*fresh, name, value);
    if (taken) {
        QVERIFY2(tried.refusal.isEmpty(), qPrintable(tried.refusal));
        for (const LessonEntry& e : fresh->lesson().state)
            if (e.name == name)
                QCOMPARE(e.value, value);
    } else {
        QVERIFY(!tried.refusal.isEmpty());
        QVERIFY(tried.unchanged);
        compareSettings(fresh->state(), state);
    }
}

QTEST_MAIN(EigenmodesLessonTest)
#include "tst_eigenmodes_lesson.moc"
