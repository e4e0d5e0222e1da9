// The progressive wave's lessons: a wave set by hand (controls, the options
// dialog's "OK", the tags dragged, the shape chosen after other shapes' bars
// moved, the superposition window), written, read back and applied to a
// fresh window, gives the same settings; a lesson that does not suit is
// refused with the fresh window as it was; a window thrown away on a refusal
// leaves the shared string settings of the window already open as they were.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/catalogue.h"
#include "shell/drawing/scene_label.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "tests/support/lesson.h"
#include "tests/support/window_fixture.h"
#include "waves/common/string_settings.h"
#include "waves/progressive/progressive_window.h"
#include "waves/progressive/string_view.h"
#include "waves/superposition/superposition_window.h"

using namespace soravel;
using soravel::waves::stringSettings;
using soravel::waves::StringSettings;

namespace {

using test::control;

const QString kName = QStringLiteral("Ondeprogressive1");

std::unique_ptr<ProgressiveWaveWindow> freshWindow() { return test::freshWindow<ProgressiveWaveWindow>(kName); }

// The string's options dialog opened from its menu entry, its bars moved, "OK".
void setStringOptions(ProgressiveWaveWindow& w, int marks, int thickness)
{
    control<QAction>(&w, QStringLiteral("carac"))->trigger();
    SuiteWindow* dialog = w.optionsDialog();
    control<QScrollBar>(dialog, QStringLiteral("VScroll1(0)"))->setValue(marks);
    control<QScrollBar>(dialog, QStringLiteral("VScroll1(1)"))->setValue(thickness);
    control<QPushButton>(dialog, QStringLiteral("OKButton"))->click();
}

// A tag dragged and let go over mark i of the string, below the string.
void dragTag(ProgressiveWaveWindow& w, SceneLabel* tag, int i)
{
    const QPointF at(w.origin() + w.scale() * i * w.spacing(), StringView::kHeight - 0.5);
    w.stringView().surface()->deliverDrop(tag, at);
}

void releaseSlider(SuiteWindow* w, const QString& name, int position)
{
    auto* s = control<Slider>(w, name);
    s->setValue(position);
    emit s->released(position);
}

bool sameWave(const waves::WaveParameters& a, const waves::WaveParameters& b)
{
    return a.forme == b.forme && a.vitesse == b.vitesse && a.amplitude == b.amplitude && a.duree == b.duree &&
           a.transversal == b.transversal && a.extremitefixe == b.extremitefixe;
}

bool sameSettings(const StringSettings& a, const StringSettings& b)
{
    return a.nombrereperes == b.nombrereperes && a.epaisseurcorde == b.epaisseurcorde &&
           a.indicerouge == b.indicerouge && a.indicebleu == b.indicebleu;
}

// A lesson of the window at load with one entry of its state replaced (or
// added when the name is new).
Lesson withState(Lesson lesson, const QString& name, const QString& value)
{
    test::set(lesson.state, name, value);
    return lesson;
}

} // namespace

class WaveLessonTest : public QObject {
    Q_OBJECT
private slots:
    void teachersWaveComesBackInAFreshWindow();
    void everyShapeChoiceComesBack_data();
    void everyShapeChoiceComesBack();
    void refusedLessonChangesNothing_data();
    void refusedLessonChangesNothing();
    void refusedWindowGivesTheSharedSettingsBack();
    void limits_data();
    void limits();
};

void WaveLessonTest::teachersWaveComesBackInAFreshWindow()
{
    test::WindowFixture<ProgressiveWaveWindow> f(kName, test::WindowFixture<ProgressiveWaveWindow>::OverOpener{});
    ProgressiveWaveWindow& w = f.window();
    // The controls: 0.48 m/s, the bell's amplitude and the sinusoid's period
    // moved (each bar ticks its shape), then the periodic shape chosen;
    // longitudinal, fixed end.
    control<QScrollBar>(&w, QStringLiteral("HScroll1"))->setValue(12);
    control<QScrollBar>(&w, QStringLiteral("HScroll2(1)"))->setValue(7);
    control<QScrollBar>(&w, QStringLiteral("HScroll3(4)"))->setValue(250);
    control<QCheckBox>(&w, QStringLiteral("Check1(3)"))->click();
    control<QCheckBox>(&w, QStringLiteral("Check2"))->click();
    control<QCheckBox>(&w, QStringLiteral("Check7"))->click();
    // The dialog: 30 marks 4 units tall; then the red mark recorded and
    // dragged to mark 5; the blue one marked from the menu, dragged to mark
    // 25 and unmarked (its tag hidden, its place kept).
    setStringOptions(w, 30, 4);
    control<QCheckBox>(&w, QStringLiteral("Check4"))->click();
    dragTag(w, w.stringView().redTag(), 5);
    QAction* blue = control<QAction>(&w, QStringLiteral("marquebleu"));
    blue->trigger();
    dragTag(w, w.stringView().blueTag(), 25);
    blue->trigger();
    // The superposition: a bell in opposition, 0.9 s, 40 marks.
    control<QAction>(&w, QStringLiteral("Superpositio"))->trigger();
    auto* sup = qobject_cast<SuperpositionWindow*>(w.superpositionWindow());
    QVERIFY(sup);
    control<QCheckBox>(sup, QStringLiteral("Check6"))->click();
    control<QCheckBox>(sup, QStringLiteral("Check4"))->click();
    releaseSlider(sup, QStringLiteral("Sliderpériode"), 18);
    releaseSlider(sup, QStringLiteral("Slidermarque"), 40);
    sup->quitAction()->trigger();

    const StringSettings shared = stringSettings();
    QCOMPARE(shared.indicerouge, 5);
    QCOMPARE(shared.indicebleu, 25);
    const waves::WaveParameters wave = w.parameters();
    QCOMPARE(wave.forme, 3);
    const waves::SuperpositionParameters superposed = sup->parameters();
    const QByteArray bytes = writeLesson(w.lesson());
    QVERIFY(bytes.contains("[état]"));
    const LessonReading read = readLesson(bytes);
    QVERIFY2(read.lesson, qPrintable(read.error));

    auto fresh = freshWindow();
    QCOMPARE(fresh->applyLesson(*read.lesson), QString());
    QCOMPARE(QString::fromUtf8(writeLesson(fresh->lesson())), QString::fromUtf8(bytes));
    QVERIFY(sameWave(fresh->parameters(), wave));
    QVERIFY(sameSettings(stringSettings(), shared));
    QCOMPARE(fresh->spacing(), 5.0 / 29);
    // The red mark is coloured and its tag shown; the blue one is neither.
    QCOMPARE(fresh->stringView().mark(5)->colour, QColor(255, 0, 0));
    QVERIFY(!fresh->stringView().redTag()->isHidden());
    QCOMPARE(fresh->stringView().mark(25)->colour, QColor(Qt::black));
    QVERIFY(fresh->stringView().blueTag()->isHidden());
    auto* freshSup = qobject_cast<SuperpositionWindow*>(fresh->superpositionWindow());
    QVERIFY(freshSup);
    QVERIFY(!freshSup->isVisible());
    QCOMPARE(freshSup->parameters().forme, superposed.forme);
    QCOMPARE(freshSup->parameters().phase, superposed.phase);
    QCOMPARE(freshSup->parameters().periode, superposed.periode);
    QCOMPARE(freshSup->parameters().nbmarques, superposed.nbmarques);
}

// The shape chosen whatever bars were moved before: each shape, and none
// (the current box unticked).
void WaveLessonTest::everyShapeChoiceComesBack_data()
{
    QTest::addColumn<int>("shape");
    for (int k = 0; k <= 4; ++k)
        QTest::addRow("shape %d", k) << k;
}

void WaveLessonTest::everyShapeChoiceComesBack()
{
    QFETCH(int, shape);
    auto w = freshWindow();
    // Every shape's bars moved, the last one (the sinusoid's) ticking its box.
    for (int k = 1; k <= 4; ++k)
        control<QScrollBar>(w.get(), QStringLiteral("HScroll2(%1)").arg(k))->setValue(3 + k);
    auto* box = control<QCheckBox>(w.get(), QStringLiteral("Check1(%1)").arg(shape == 0 ? 4 : shape));
    if (shape == 0 || !box->isChecked())
        box->click();
    QCOMPARE(w->parameters().forme, shape);
    const Lesson lesson = w->lesson();
    const waves::WaveParameters wave = w->parameters();
    w.reset();

    auto fresh = freshWindow();
    QCOMPARE(fresh->applyLesson(lesson), QString());
    QVERIFY(sameWave(fresh->parameters(), wave));
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(control<QCheckBox>(fresh.get(), QStringLiteral("Check1(%1)").arg(k))->isChecked(), k == shape);
}

void WaveLessonTest::refusedLessonChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("bounds"); // as the refusal says them, when they are a range
    QTest::addRow("unknown name") << "vitesse du vent" << "3" << "";
    QTest::addRow("marks not a number") << "repères" << "trente" << "";
    QTest::addRow("too few marks") << "repères" << "19" << "";
    QTest::addRow("too thin") << "épaisseur" << "0" << "de 1 à 150.";
    QTest::addRow("too thick") << "épaisseur" << "151" << "";
    QTest::addRow("thickness not whole") << "épaisseur" << "2.5" << "";
    // The lesson's 40 marks, numbered from 0: the last is 39.
    QTest::addRow("red past the marks") << "repère rouge" << "50" << "de 0 à 39.";
    QTest::addRow("red past any string") << "repère rouge" << "100" << "de 0 à 99.";
    QTest::addRow("blue below the string") << "repère bleu" << "-1" << "";
    QTest::addRow("no such shape") << "forme" << "5" << "de 0 à 4.";
}

void WaveLessonTest::refusedLessonChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, bounds);
    auto fresh = freshWindow();
    // A lesson otherwise valid: 40 marks, the red tag on mark 39, the bell.
    Lesson lesson = withState(fresh->lesson(), QStringLiteral("repères"), QStringLiteral("40"));
    lesson = withState(lesson, QStringLiteral("repère rouge"), QStringLiteral("39"));
    lesson = withState(lesson, QStringLiteral("forme"), QStringLiteral("1"));
    lesson = withState(lesson, name, value);
    const Lesson before = fresh->lesson();
    const waves::WaveParameters wave = fresh->parameters();

    const QString refusal = fresh->applyLesson(lesson);
    QVERIFY(!refusal.isEmpty());
    QVERIFY2(refusal.endsWith(bounds), qPrintable(refusal));
    QCOMPARE(fresh->lesson(), before);
    QVERIFY(sameWave(fresh->parameters(), wave));
    QCOMPARE(fresh->optionsDialog(), nullptr);
}

// The shared string settings of an open window outlive a fresh window made
// for a lesson and thrown away when the lesson is refused.
void WaveLessonTest::refusedWindowGivesTheSharedSettingsBack()
{
    test::WindowFixture<ProgressiveWaveWindow> f(kName, test::WindowFixture<ProgressiveWaveWindow>::OverOpener{});
    setStringOptions(f.window(), 30, 4);
    dragTag(f.window(), f.window().stringView().redTag(), 2);
    const StringSettings open = stringSettings();

    SuiteWindow* made = makeActivityWindow(*activity(kName), f.opener());
    made->load();
    auto* fresh = qobject_cast<ActivityWindow*>(made);
    QVERIFY(!fresh->applyLesson(withState(fresh->lesson(), QStringLiteral("repères"), QStringLiteral("101"))).isEmpty());
    made->discard();
    QVERIFY(sameSettings(stringSettings(), open));
    QCOMPARE(stringSettings().indicerouge, 2);
}

// Each bound of the state at its limit: the value one step outside refused
// with the window as it was, the value at the bound taken. A tag's marks are
// the lesson's N when it gives one (40 here), the window's 50 otherwise.
void WaveLessonTest::limits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("lessonMarks"); // the lesson gives N = 40
    QTest::addColumn<bool>("taken");
    QTest::addRow("19 marks") << "repères" << "19" << false << false;
    QTest::addRow("20 marks") << "repères" << "20" << false << true;
    QTest::addRow("100 marks") << "repères" << "100" << false << true;
    QTest::addRow("101 marks") << "repères" << "101" << false << false;
    QTest::addRow("thickness 0") << "épaisseur" << "0" << false << false;
    QTest::addRow("thickness 1") << "épaisseur" << "1" << false << true;
    QTest::addRow("thickness 150") << "épaisseur" << "150" << false << true;
    QTest::addRow("thickness 151") << "épaisseur" << "151" << false << false;
    QTest::addRow("shape -1") << "forme" << "-1" << false << false;
    QTest::addRow("shape 0") << "forme" << "0" << false << true;
    QTest::addRow("shape 4") << "forme" << "4" << false << true;
    QTest::addRow("shape 5") << "forme" << "5" << false << false;
    QTest::addRow("red on mark -1") << "repère rouge" << "-1" << true << false;
    QTest::addRow("red on mark 0") << "repère rouge" << "0" << true << true;
    QTest::addRow("red on mark 39 of 40") << "repère rouge" << "39" << true << true;
    QTest::addRow("red on mark 40 of 40") << "repère rouge" << "40" << true << false;
    QTest::addRow("blue on mark 49 of the window's 50") << "repère bleu" << "49" << false << true;
    QTest::addRow("blue on mark 50 of the window's 50") << "repère bleu" << "50" << false << false;
    QTest::addRow("blue on mark 0 of the window's 50") << "repère bleu" << "0" << false << true;
}

void WaveLessonTest::limits()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, lessonMarks);
    QFETCH(bool, taken);
    auto fresh = freshWindow();
    // The entry alone (the tags saved stand on the window's 50 marks).
    Lesson lesson = fresh->lesson();
    lesson.state.clear();
    if (lessonMarks)
        lesson = withState(lesson, QStringLiteral("repères"), QStringLiteral("40"));
    lesson = withState(lesson, name, value);
    const Lesson before = fresh->lesson();
    const waves::WaveParameters wave = fresh->parameters();

    const QString refusal = fresh->applyLesson(lesson);
    if (taken) {
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        for (const LessonEntry& e : fresh->lesson().state)
            if (e.name == name)
                QCOMPARE(e.value, value);
    } else {
        QVERIFY(!refusal.isEmpty());
        QCOMPARE(fresh->lesson(), before);
        QVERIFY(sameWave(fresh->parameters(), wave));
        QCOMPARE(fresh->optionsDialog(), nullptr);
    }
}

QTEST_MAIN(WaveLessonTest)
#include "tst_wave_lesson.moc"
