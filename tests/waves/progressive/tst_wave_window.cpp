// The progressive-wave window: load state, captions, stop, sliders while
// running, marking and recording, the options dialog, tag drops, readouts.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "tests/support/drawn.h"
#include "tests/support/shown.h"
#include "tests/support/window_fixture.h"
#include "waves/common/string_settings.h"
#include "waves/progressive/progressive_window.h"
#include "waves/progressive/string_options_dialog.h"
#include "waves/progressive/string_view.h"

using namespace soravel;
using soravel::waves::stringSettings;

namespace {

// The window opened over a home window, as the suite opens it: its options
// dialog and its modality need an opener.
struct Fixture : test::WindowFixture<ProgressiveWaveWindow> {
    // The recorded surface on which red trace points are counted. The constructor sets it once the
    // window exists; a test that clears its operations restarts the counts from there.
    Surface* record = nullptr; // Ecran2
    Fixture() : WindowFixture(QStringLiteral("Ondeprogressive1"), OverOpener{})
    {
        // Recording is turned on for the previews here, before a test asks for a paint, so that
        // atLoad can tell a preview with a curve from an empty one by its Line operations.
        for (int k = 1; k <= 4; ++k)
            recorded(QStringLiteral("Picture1(%1)").arg(k));
        record = &recorded(QStringLiteral("Ecran2"));
    }
    // The bare drawing surface, on which tests emit pointer and drop signals. It is not
    // window().stringView(), the StringView object that holds the marks, the tags, the damper and
    // the focus ring.
    Surface* stringView() const { return find<Surface>(QStringLiteral("Ecran")); }
    Surface* preview(int k) const { return find<Surface>(QStringLiteral("Picture1(%1)").arg(k)); }
    // Indices run from 0 to 100 whatever the number of marks in use: the lines past the last mark
    // exist but are hidden, so a test checks visible rather than null.
    SceneLine* mark(int i) const { return window().stringView().mark(i); }
    SceneLabel* sceneLabel(const char* name) const { return find<SceneLabel>(QString::fromLatin1(name)); }
    // The numbers used here: 2 and 3 are the disturbance pair (longitudinal, transversal), 4 and 5
    // record the red and the blue mark, 6 and 7 are the far-end pair (damped, fixed).
    QCheckBox* check(int n) const { return find<QCheckBox>(QStringLiteral("Check%1").arg(n)); }
    QCheckBox* shapeBox(int k) const { return find<QCheckBox>(QStringLiteral("Check1(%1)").arg(k)); }
    ScrollBar* durationBar(int k) const { return find<ScrollBar>(QStringLiteral("HScroll3(%1)").arg(k)); }
    QLineEdit* textBox(const QString& name) const { return find<QLineEdit>(name); }
    QPushButton* startButton() const { return find<QPushButton>(QStringLiteral("Command1")); }
    QPushButton* stopButton() const { return find<QPushButton>(QStringLiteral("Command2")); }
    QAction* entry(const char* name) const { return find<QAction>(QString::fromLatin1(name)); }
    // Tests call fire() on it to advance the wave one step of 0.05 s at a time, so the results do
    // not depend on real time.
    Timer* timer() const { return find<Timer>(QStringLiteral("Timer1")); }
    // A control of the options dialog (its names repeat the window's, e.g. "Text1(1)").
    template <class T>
    T* inDialog(const char* name) const
    {
        // The search starts at the dialog, because the same name looked up from the window could
        // give the window's own control. The dialog must have been opened from the "carac" entry
        // first.
        T* c = window().optionsDialog()->findChild<T*>(QString::fromLatin1(name));
        // qFail records the failure with the control's name but does not leave the function, so
        // the null pointer still goes back to the caller.
        if (!c)
            QTest::qFail(qPrintable(QStringLiteral("no dialog control %1").arg(QLatin1String(name))), __FILE__, __LINE__);
        return c;
    }
    // Counts drawing operations, not pixels: a step that records the red mark adds one Points
    // operation in pure red, so the count equals the steps recorded since the operations were last
    // cleared.
    int redPoints() const { return test::countOps(*record, SurfaceOp::Points, QColor(255, 0, 0)); }
};

} // namespace

// Each test builds its own Fixture and so starts from a freshly loaded window. The string settings
// live outside the window, yet the tests count on 50 marks and on tags at 16 and 33 at their
// start; a window must therefore open with those values whatever the test before it left.
class TestWaveWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the application is prepared before a window
    // is built.
    void initTestCase() { prepareApplication(); }

    void atLoad()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        // Adds up the visible flags over the 101 possible marks: 50 are shown at load, numbered 0
        // to 49.
        int shown = 0;
        for (int i = 0; i <= 100; ++i)
            shown += f.mark(i)->visible;
        QCOMPARE(shown, 50);
        QCOMPARE(f.mark(10)->colour, QColor(Qt::black));
        QCOMPARE(f.mark(10)->p1.y(), w.restLine() - 1); // at rest, h = 2
        QVERIFY(w.stringView().damper()->visible);
        QVERIFY(f.sceneLabel("amortisseurtext")->isVisibleTo(&w));
        QVERIFY(!f.entry("marqueroug")->isChecked() && !f.entry("marquebleu")->isChecked());
        QVERIFY(!f.sceneLabel("Rouge")->isVisibleTo(&w) && !f.sceneLabel("bleu")->isVisibleTo(&w));
        // Number texts carry a leading space and drop the zero before the decimal point, so 0.12
        // reads " .12". The comparisons are exact, spaces included.
        QCOMPARE(f.textBox(QStringLiteral("vittext"))->text(), QStringLiteral(" 1"));
        QCOMPARE(f.textBox(QStringLiteral("Text1(3)"))->text(), QStringLiteral(" .12"));
        QCOMPARE(f.textBox(QStringLiteral("Text2(1)"))->text(), QStringLiteral(" .12"));
        QCOMPARE(f.textBox(QStringLiteral("Text2(3)"))->text(), QStringLiteral(" 3.75"));
        QCOMPARE(f.find<QLabel>(QStringLiteral("Label7"))->text(), QStringLiteral(" 3"));
        // The red index is a 16-bit integer and the blue one an int. QCOMPARE wants the same type
        // on both sides, hence the cast on the red one alone.
        QCOMPARE(stringSettings().indicerouge, std::int16_t(16));
        QCOMPARE(stringSettings().indicebleu, 33);
        // Only preview 4 carries a curve after the first paint.
        w.requestPaint();
        // Compares two truth values, so it fails both when preview 4 is empty and when one of the
        // others has a curve. The sinusoid, shape 4, is the one ticked at load.
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(test::countOps(*f.preview(k), SurfaceOp::Line) > 0, k == 4);
    }

    void captions()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        QPushButton* start = f.startButton();
        QCOMPARE(start->text(), QStringLiteral("DEMARRER"));
        // The caption names what the next click will do: PAUSE while the timer runs, REDEMARRER
        // while it is held. The list ends on PAUSE so that the wave is running for the steps that
        // follow.
        const QStringList cycle = {"PAUSE", "REDEMARRER", "PAUSE"};
        for (const QString& expected : cycle) {
            start->click();
            QCOMPARE(start->text(), expected);
            QCOMPARE(f.timer()->isEnabled(), expected == QStringLiteral("PAUSE"));
        }
        // Twenty steps of 0.05 s make 1 s; the bound of 0.99 leaves room for the rounding of the
        // added steps.
        for (int i = 0; i < 20; ++i)
            f.timer()->fire();
        QVERIFY(w.time() > 0.99);
        // The red trace has to be ticked before the next step, since a point is drawn only by a
        // step taken while it is on.
        f.check(4)->setChecked(true);
        f.timer()->fire();
        QVERIFY(f.redPoints() > 0);
        // Stop differs from pause: the time and the sample count return to 0, the caption to its
        // first text and the marks to the rest line, so the next start begins a new run.
        f.stopButton()->click();
        QCOMPARE(start->text(), QStringLiteral("DEMARRER"));
        QCOMPARE(w.time(), 0.0);
        QCOMPARE(w.samples(), 0);
        QCOMPARE(f.mark(10)->p1.y(), w.restLine() - 1);
        QVERIFY(!f.timer()->isEnabled());
    }

    void slidersWhileRunning()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        // The sinusoid's period changes the running wave at once.
        f.startButton()->click();
        for (int i = 0; i < 10; ++i)
            f.timer()->fire();
        // Position 200 stands for 6 s, or 0.03 s a unit. Ten steps have passed by now, and the
        // time checked below must still be about 0.5 s: this bar neither stops nor rewinds the
        // wave.
        f.durationBar(4)->setValue(200);
        QCOMPARE(w.parameters().duree[4], 6.0);
        QCOMPARE(f.textBox(QStringLiteral("Text2(4)"))->text(), QStringLiteral(" 6"));
        QVERIFY(f.timer()->isEnabled());
        QVERIFY(w.time() > 0.49);
        // Ticking the bell keeps the animation running; its duration slider stops it.
        f.shapeBox(1)->setChecked(true);
        // setChecked from code emits the same toggled signal as a user's click, so the window's
        // handler runs, stores the shape and unticks the previous box.
        QCOMPARE(w.parameters().forme, 1);
        QVERIFY(!f.shapeBox(4)->isChecked());
        QVERIFY(f.timer()->isEnabled());
        // Position 7 at 0.025 s a unit gives 0.175 s.
        f.durationBar(1)->setValue(7);
        QCOMPARE(f.textBox(QStringLiteral("Text2(1)"))->text(), QStringLiteral(" .175"));
        QVERIFY(!f.timer()->isEnabled());
        QCOMPARE(w.time(), 0.0);
        QCOMPARE(f.startButton()->text(), QStringLiteral("DEMARRER"));
        // Unticking the current box: no shape, a flat preview.
        f.shapeBox(1)->setChecked(false);
        // Shape 0 means that none is chosen. The shape boxes thus allow an empty choice, unlike
        // the far-end and disturbance pairs, where unticking one box ticks the other.
        QCOMPARE(w.parameters().forme, 0);
    }

    void farEndAndDisturbance()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        f.check(7)->setChecked(true);
        QVERIFY(!f.check(6)->isChecked());
        QCOMPARE(w.parameters().extremitefixe, 1);
        QVERIFY(!w.stringView().damper()->visible);
        // Unticking the transversal box must tick the longitudinal one, so the wave keeps a
        // direction; the parameter goes from 1 to 0 with it.
        f.check(3)->setChecked(false);
        QVERIFY(f.check(2)->isChecked());
        QCOMPARE(w.parameters().transversal, 0);
    }

    void markingAndRecording()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        QAction* redEntry = f.entry("marqueroug");
        SceneLabel* redTag = f.sceneLabel("Rouge");
        f.startButton()->click();
        // "Rouge" marks and records.
        f.check(4)->setChecked(true);
        QVERIFY(redEntry->isChecked());
        QCOMPARE(f.mark(16)->colour, QColor(255, 0, 0));
        QVERIFY(redTag->isVisibleTo(&w));
        f.timer()->fire();
        // Exactly one point: the wave was already started, but only this step was taken with
        // "Rouge" ticked.
        QCOMPARE(f.redPoints(), 1);
        // Unchecking the menu entry also unticks "Rouge" and stops its trace.
        redEntry->trigger();
        QVERIFY(!f.check(4)->isChecked());
        QCOMPARE(f.mark(16)->colour, QColor(Qt::black));
        QVERIFY(!redTag->isVisibleTo(&w));
        // The menu entry alone only marks the point.
        redEntry->trigger();
        QVERIFY(redEntry->isChecked());
        QVERIFY(!f.check(4)->isChecked());
        QCOMPARE(f.mark(16)->colour, QColor(255, 0, 0));
        f.timer()->fire();
        // Still the single point of the earlier step: a coloured mark whose "Rouge" box is
        // unticked adds nothing to the record, and unticking did not erase what was drawn.
        QCOMPARE(f.redPoints(), 1);
    }

    void recordClearsItselfAt560()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        f.check(4)->setChecked(true);
        f.startButton()->click();
        // Stops one step short of the clearing. At 0.05 s a step and 2 s a unit of width, step 560
        // falls at 28 s, or 14 of the record's 15 units.
        for (int i = 0; i < 559; ++i)
            f.timer()->fire();
        QCOMPARE(w.samples(), 559);
        // The first point sits at the left edge (one step in: x = 0.5 x 0.05 of
        // the 15 units across), on the red trace's rest line (y = 5 of 15: the
        // wave has not reached mark 16 at t = 0).
        const std::vector<SurfaceOp> red = test::opsOfKind(*f.record, SurfaceOp::Points, QColor(255, 0, 0));
        // One operation a step, with none missing: this also shows that nothing was cleared during
        // the 559 steps.
        QCOMPARE(red.size(), size_t(559));
        const QPointF first = red.front().points.front();
        // The recorded points are in logical pixels, so the expected place in units is multiplied
        // by the surface's logical width and divided by its 15 units.
        QVERIFY(std::abs(first.x() - 0.025 * f.record->logicalWidth() / 15) < 1e-3);
        QVERIFY(std::abs(first.y() - 5.0 * f.record->logicalHeight() / 15) < 1e-3);
        // Empties the log so that its first entry is the first thing step 560 draws.
        f.record->clearOperations();
        f.timer()->fire();
        QCOMPARE(w.samples(), 0);
        // The order matters: the surface is cleared first and the new point is drawn after it, at
        // the left edge, in the same step. The other way round the point would be lost.
        QCOMPARE(f.record->operations().front().kind, SurfaceOp::Clear);
        QCOMPARE(f.record->operations().back().points.front().x(), 0.0);
    }

    void optionsDialog()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        f.entry("carac")->trigger();
        // optionsDialog() gives the general window type; the cast checks that the entry opened the
        // string's own dialog.
        auto* d = qobject_cast<StringOptionsDialog*>(w.optionsDialog());
        QVERIFY(d && d->isVisible());
        auto* marksText = f.inDialog<QLineEdit>("Text1(0)");
        auto* marksBar = f.inDialog<ScrollBar>("VScroll1(0)");
        QCOMPARE(marksText->text(), QStringLiteral(" 50"));
        QCOMPARE(f.inDialog<QLineEdit>("Text1(1)")->text(), QStringLiteral(" 2"));
        QCOMPARE(marksBar->designMinimum(), 100); // 100 at the top
        // Moving the bar changes only the text beside it. The shared settings wait for "OK", which
        // is why "Cancel" below leaves them at 50.
        marksBar->setValue(20);
        QCOMPARE(marksText->text(), QStringLiteral(" 20"));
        f.inDialog<QPushButton>("CancelButton")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(stringSettings().nombrereperes, 50);

        // The pointers taken above are used again: the second opening shows the same dialog
        // object, not a new one.
        f.entry("carac")->trigger();
        QCOMPARE(marksText->text(), QStringLiteral(" 50")); // the paint shows the settings again
        marksBar->setValue(20);
        f.inDialog<QPushButton>("OKButton")->click();
        QCOMPARE(stringSettings().nombrereperes, 20);
        // "OK" with a new count places the tags anew, at a third and two thirds of it cut to whole
        // numbers: 20 / 3 gives 6 and 40 / 3 gives 13, as 50 marks gave 16 and 33.
        QCOMPARE(stringSettings().indicerouge, std::int16_t(6));
        QCOMPARE(stringSettings().indicebleu, 13);
        // Twenty marks leave 19 gaps over the 5 m of string, and the last mark is number 19.
        QCOMPARE(w.spacing(), 5.0 / 19);
        QVERIFY(f.mark(19)->visible);
        QVERIFY(!f.mark(20)->visible);
    }

    // Either tag dropped over mark 30 takes it; its old mark turns black.
    void droppingTags_data()
    {
        QTest::addColumn<bool>("red");
        QTest::newRow("red tag, from mark 16") << true;
        QTest::newRow("blue tag, from mark 33") << false;
    }
    void droppingTags()
    {
        QFETCH(bool, red);
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        // Ticking the recording box also colours the mark and shows the tag, the state from which
        // a user could drag it.
        f.check(red ? 4 : 5)->setChecked(true);
        Surface* view = f.stringView();
        SceneLabel* tag = f.sceneLabel(red ? "Rouge" : "bleu");
        const QColor colour = red ? QColor(255, 0, 0) : QColor(0, 0, 255);
        const int before = red ? 16 : 33;
        // Reads the shared setting afresh at each call, so it follows the drops; the cast gives
        // both branches the type int.
        auto index = [red] { return red ? int(stringSettings().indicerouge) : stringSettings().indicebleu; };
        // The place of mark i in the view is origin + scale x i x spacing, with the spacing in
        // metres (here 5 / 49). The same formula, with a fractional i, aims the drops between or
        // beyond the marks below.
        const double x30 = w.origin() + w.scale() * 30 * w.spacing();
        // Dropped slightly off the mark: the nearest mark is taken, not only an exact hit.
        emit view->dragDrop(tag, QPointF(x30 + 0.01, 10));
        QCOMPARE(index(), 30);
        QCOMPARE(f.mark(30)->colour, colour);
        QCOMPARE(f.mark(before)->colour, QColor(Qt::black));
        QCOMPARE(red ? stringSettings().indicebleu : int(stringSettings().indicerouge), red ? 33 : 16); // the other kept
        // scaleWidth over logicalWidth is the width of one pixel in view units, so the tag's left
        // edge stands two pixels to the left of its mark.
        QVERIFY(std::abs(tag->position().x() - (f.mark(30)->p1.x() - 2 * view->scaleWidth() / view->logicalWidth())) < 1e-9);
        // More than half a spacing outside the string, at either end: ignored.
        emit view->dragDrop(tag, QPointF(w.origin() - 0.6 * w.scale() * w.spacing(), 10));
        QCOMPARE(index(), 30);
        // 49.6 is nearer to 50 than to 49, the last of the 50 marks, so no mark can take the tag.
        emit view->dragDrop(tag, QPointF(w.origin() + w.scale() * 49.6 * w.spacing(), 10));
        QCOMPARE(index(), 30);
        // Onto the damper's lettering: ignored.
        const QPointF letters = f.sceneLabel("amortisseurtext")->position() + QPointF(0.05, 0.5);
        emit view->dragDrop(tag, letters);
        QCOMPARE(index(), 30);
        // A fixed end leaves nothing over the string's end: a drop half a
        // spacing past the last mark is refused for its place alone, one
        // within half a spacing of it takes it.
        f.check(7)->setChecked(true);
        const QPointF pastTheEnd(w.origin() + w.scale() * 49.6 * w.spacing(), 10);
        // Proves the cause of the refusal: apart from the dragged tag, no label lies under this
        // point, so only its distance from the last mark is left to explain it.
        QVERIFY(!view->labelAt(pastTheEnd, tag));
        emit view->dragDrop(tag, pastTheEnd);
        QCOMPARE(index(), 30);
        // 49.4 is nearest to 49, which is a mark, so the drop is accepted.
        emit view->dragDrop(tag, QPointF(w.origin() + w.scale() * 49.4 * w.spacing(), 10));
        QCOMPARE(index(), 49);
    }

    // A tag with the keyboard focus moves with the arrows as a drop on the
    // neighbouring mark would: refused drops (the other tag, the damper's
    // lettering) are passed over, the string's ends stop it.
    void tagsFromTheKeys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("blueMarked");
        QTest::addColumn<bool>("fixedEnd");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("to");
        QTest::newRow("one mark on") << 16 << false << false << int(Qt::Key_Right) << 1 << 17;
        QTest::newRow("three marks back") << 16 << false << false << int(Qt::Key_Left) << 3 << 13;
        QTest::newRow("stopped at the vibrator") << 1 << false << false << int(Qt::Key_Left) << 3 << 0;
        // The blue tag is at 33, so one press carries the red one from 32 over it to 34.
        QTest::newRow("over the blue tag") << 32 << true << false << int(Qt::Key_Right) << 1 << 34;
        QTest::newRow("not onto the damper's lettering") << 48 << false << false << int(Qt::Key_Right) << 2 << 48;
        // With the lettering gone, mark 49 can be reached: two of the four presses move the tag
        // and the other two find the string's end.
        QTest::newRow("a fixed end: to the last mark") << 47 << false << true << int(Qt::Key_Right) << 4 << 49;
        QTest::newRow("up and down move nothing") << 16 << false << false << int(Qt::Key_Up) << 2 << 16;
    }
    void tagsFromTheKeys()
    {
        QFETCH(int, from);
        QFETCH(bool, blueMarked);
        QFETCH(bool, fixedEnd);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(int, to);
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        // Qt gives the keyboard focus only within the active window; without this, hasFocus()
        // below could be false although the tag accepts the focus.
        QApplication::setActiveWindow(&w);
        f.check(7)->setChecked(fixedEnd);
        // The red tag must be shown before it can be dropped and focused, as a hidden widget does
        // not hold the keyboard focus.
        f.check(4)->setChecked(true);
        f.check(5)->setChecked(blueMarked);
        Surface* view = f.stringView();
        SceneLabel* redTag = f.sceneLabel("Rouge");
        QCOMPARE(redTag->focusPolicy(), Qt::TabFocus); // Tab, not a click, gives it the focus
        emit view->dragDrop(redTag, QPointF(w.origin() + w.scale() * from * w.spacing(), w.restLine()));
        // Checks the starting mark first, so that a refused drop is not mistaken for a key that
        // moved the tag wrongly.
        QCOMPARE(int(stringSettings().indicerouge), from);

        const SceneShape* ring = w.stringView().focusRing();
        QVERIFY2(!ring->visible, "no ring before a tag has the focus");
        redTag->setFocus(Qt::TabFocusReason);
        QVERIFY(redTag->hasFocus());
        QVERIFY(ring->visible);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(redTag, Qt::Key(key));
        QCOMPARE(int(stringSettings().indicerouge), to);
        QCOMPARE(f.mark(to)->colour, QColor(255, 0, 0));
        // In the rows where the tag ends where it began, its mark must stay red, as checked just
        // above.
        if (from != to)
            QCOMPARE(f.mark(from)->colour, QColor(Qt::black));
        // Passing over the blue mark must leave its colour as it was.
        if (blueMarked)
            QCOMPARE(f.mark(33)->colour, QColor(0, 0, 255));
        const double pixel = view->scaleWidth() / view->logicalWidth();
        QVERIFY(std::abs(redTag->position().x() - (f.mark(to)->p1.x() - 2 * pixel)) < 1e-9);
        // Heard where it now stands, from the vibrator; ringed where it now stands.
        const QString heard = QAccessible::queryAccessibleInterface(redTag)->text(QAccessible::Name);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^Étiquette du repère rouge : à (\\S+) m du vibreur$")).match(heard);
        QVERIFY2(m.hasMatch(), qPrintable(heard));
        // The spoken distance is rounded, so it may differ by half a hundredth: mark 17 is at 17 x
        // 5 / 49 = 1.7347 m, heard as 1.73.
        QVERIFY2(std::abs(m.captured(1).toDouble() - to * w.spacing()) <= 0.005, qPrintable(heard));
        const QRectF tagRect(redTag->position(), redTag->designSize());
        // 3 screen pixels round the tag on every side, across and down alike
        // (the view's units differ across and down).
        const QRectF ringShown(view->toLogical(ring->rect.topLeft()), view->toLogical(ring->rect.bottomRight()));
        const QRectF tagShown(view->toLogical(tagRect.topLeft()), view->toLogical(tagRect.bottomRight()));
        for (const double d : {tagShown.left() - ringShown.left(), tagShown.top() - ringShown.top(),
                               ringShown.right() - tagShown.right(), ringShown.bottom() - tagShown.bottom()})
            QVERIFY2(std::abs(d - 3) < 1e-6, qPrintable(QString::number(d)));
        // The ring goes with the focus.
        f.check(4)->setFocus(Qt::TabFocusReason);
        QVERIFY(!ring->visible);
    }

    void readouts()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        SceneLabel* stringReadout = f.sceneLabel("curseurt");
        SceneLabel* recordReadout = f.sceneLabel("curseur");
        // The scale reads 0.25 m at the string's origin, not 0, so the offset is part of the
        // expected text.
        emit f.stringView()->mousePressed(Qt::LeftButton, QPointF(w.origin(), 7.5));
        QCOMPARE(stringReadout->text(), QStringLiteral(" x =  .25 m"));
        QVERIFY(stringReadout->isVisibleTo(&w));
        QCOMPARE(QAccessible::queryAccessibleInterface(stringReadout)->text(QAccessible::Name),
                 QStringLiteral("Position sous le pointeur : x = .25 m"));
        emit f.stringView()->mouseReleased(Qt::LeftButton, QPointF(w.origin(), 7.5));
        QVERIFY(!stringReadout->isVisibleTo(&w));
        // A press with the right button still sets the text, but a move with that button must
        // leave the readout hidden; only the left button drags it.
        emit f.record->mousePressed(Qt::RightButton, QPointF(0, 7));
        QCOMPARE(recordReadout->text(), QStringLiteral(" t =  0 s"));
        emit f.record->mouseMoved(Qt::RightButton, QPointF(1, 7));
        QVERIFY(!recordReadout->isVisibleTo(&w));
        // Heard with what it measures: the record spans 30 s over its 15 units.
        emit f.record->mousePressed(Qt::LeftButton, QPointF(14.88, 7));
        QCOMPARE(QAccessible::queryAccessibleInterface(recordReadout)->text(QAccessible::Name),
                 QStringLiteral("Instant sous le pointeur : t = 29.76 s"));
    }

    // The texts the bars set, read after the user's change: the speed to
    // 3 decimals (not the load's 1), the amplitudes to 2, halves to even.
    void textsAfterAChange_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // The speed bar counts 0.04 m/s a unit: 13 gives 0.52, 10 gives 0.4 and 50 gives 2.
        QTest::newRow("speed .52") << "HScroll1" << 13 << "vittext" << " .52";
        QTest::newRow("speed .4 at the left end") << "HScroll1" << 10 << "vittext" << " .4";
        QTest::newRow("speed 2 at the right end") << "HScroll1" << 50 << "vittext" << " 2";
        QTest::newRow("symmetric amplitude .35") << "HScroll2(2)" << 14 << "Text1(2)" << " .35";
        QTest::newRow("periodic amplitude .5") << "HScroll2(3)" << 20 << "Text1(3)" << " .5";
        // One unit is 0.025, exactly half-way between two hundredths; rounding to the even digit
        // gives .02, where rounding halves up would give .03.
        QTest::newRow("sinusoid amplitude .025 to .02") << "HScroll2(4)" << 1 << "Text1(4)" << " .02";
        QTest::newRow("periodic period 7.5") << "HScroll3(3)" << 20 << "Text2(3)" << " 7.5";
    }
    void textsAfterAChange()
    {
        QFETCH(QString, bar);
        QFETCH(int, position);
        QFETCH(QString, box);
        QFETCH(QString, text);
        Fixture f;
        // A bar signals only when its value changes, so a row needs a position other than the one
        // at load; otherwise the text read would be the one set by the load.
        f.find<ScrollBar>(bar)->setValue(position);
        QCOMPARE(f.textBox(box)->text(), text);
    }

    // Both far-end boxes and both disturbance boxes, each ticked and
    // unticked: exactly one of a pair stays ticked, the damper follows.
    void pairsBothWays()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        f.check(7)->setChecked(true);
        // The box is unticked without touching its partner, to check that the window itself ticks
        // box 6 and brings back the damper and its lettering.
        f.check(7)->setChecked(false);
        QVERIFY(f.check(6)->isChecked());
        QCOMPARE(w.parameters().extremitefixe, 0);
        QVERIFY(w.stringView().damper()->visible);
        QVERIFY(f.sceneLabel("amortisseurtext")->isVisibleTo(&w));
        f.check(6)->setChecked(false);
        QVERIFY(f.check(7)->isChecked());
        QCOMPARE(w.parameters().extremitefixe, 1);
        QVERIFY(!w.stringView().damper()->visible);
        QVERIFY(!f.sceneLabel("amortisseurtext")->isVisibleTo(&w));
        f.check(6)->setChecked(true);
        QVERIFY(!f.check(7)->isChecked());
        QCOMPARE(w.parameters().extremitefixe, 0);
        f.check(2)->setChecked(true);
        QVERIFY(!f.check(3)->isChecked());
        QCOMPARE(w.parameters().transversal, 0);
        f.check(2)->setChecked(false);
        QVERIFY(f.check(3)->isChecked());
        QCOMPARE(w.parameters().transversal, 1);
    }

    // A drag with the left button held reads the place or the time under
    // the pointer as it moves, on either surface.
    void readoutsFollowALeftDrag_data()
    {
        QTest::addColumn<bool>("onRecord");
        QTest::newRow("string: mark 10") << false;
        QTest::newRow("record: 15 s") << true;
    }
    void readoutsFollowALeftDrag()
    {
        QFETCH(bool, onRecord);
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        Surface* s = onRecord ? f.record : f.stringView();
        SceneLabel* readout = f.sceneLabel(onRecord ? "curseur" : "curseurt");
        // The drag starts away from the target, so the text checked later can only come from the
        // move.
        emit s->mousePressed(Qt::LeftButton, QPointF(0.1, 7));
        const QPointF to(onRecord ? 7.5 : w.origin() + w.scale() * 10 * w.spacing(), 4);
        emit s->mouseMoved(Qt::LeftButton, to);
        QVERIFY(readout->isVisibleTo(&w));
        // The record gives 7.5 x 2 = 15 s. On the string, mark 10 is 10 x 5 / 49 = 1.02 m from the
        // origin, which itself reads 0.25, hence 1.27.
        QCOMPARE(readout->text(), onRecord ? QStringLiteral(" t =  15 s") : QStringLiteral(" x =  1.27 m"));
        // Its bottom edge at the pointer, its left edge at it.
        const QRectF area = s->contentArea();
        // Goes from view units to logical pixels, then to the window's pixels by the ratio of the
        // content area's width to the logical width, and adds the area's corner.
        const QPointF pointer = area.topLeft() + s->toLogical(to) * (area.width() / s->logicalWidth());
        // Widget geometry is in whole pixels, so a difference of up to one pixel is accepted.
        QVERIFY(std::abs(readout->geometry().left() - pointer.x()) <= 1);
        QVERIFY(std::abs(readout->geometry().top() + readout->geometry().height() - pointer.y()) <= 1);
        emit s->mouseReleased(Qt::LeftButton, to);
        QVERIFY(!readout->isVisibleTo(&w));
    }

    // The fixed look: the light-green frames, the orange buttons, the
    // string's length in bold Times, the damper's colour.
    void staticLook()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        const QColor green(128, 255, 128);
        for (const char* name : {"Frame1", "Frame2", "Frame4"}) {
            const test::Shown frame(*f.find<QWidget>(QString::fromLatin1(name)));
            // Asks for more than a third of the frame's pixels rather than all of them, because
            // the controls inside cover part of the green.
            QVERIFY2(frame.count(frame.image().rect(), green) > frame.width() * frame.height() / 3, name);
        }
        QVERIFY(!test::Shown(*f.find<QWidget>(QStringLiteral("Frame3"))).is({3, 3}, green));
        for (const char* name : {"Command1", "Command2", "Command3"})
            QCOMPARE(f.find<QPushButton>(QString::fromLatin1(name))->palette().color(QPalette::Button), QColor(255, 128, 0));
        auto* length = f.find<QLabel>(QStringLiteral("Label8"));
        QCOMPARE(length->text(), QStringLiteral("Longueur de la corde: L = 5 m"));
        QVERIFY(length->font().bold());
        QCOMPARE(f.sceneLabel("Label4")->text(), QStringLiteral("25 cm"));
        QCOMPARE(w.stringView().damper()->fill, QColor(192, 192, 255));
        QVERIFY(w.stringView().damper()->filled);
        QCOMPARE(f.sceneLabel("amortisseurtext")->text(), QStringLiteral("A\nM\nO\nR\nT\nI\nS\nS\nE\nU\nR"));
    }

    void keepsRunningWhileHidden()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        f.startButton()->click();
        // The answer must be ready before the quit entry is triggered, since quitting asks a
        // question and takes its reply from this script.
        f.script.answers = {Answer::Yes};
        w.quitAction()->trigger();
        QVERIFY(!w.isVisible());
        // Quitting hides the window without stopping or destroying it, so the timer keeps ticking
        // and a further step still moves the time on.
        QVERIFY(f.timer()->isTicking());
        f.timer()->fire();
        QVERIFY(w.time() > 0);
    }
};

// This main creates the application object that widgets need before they are built; the model's
// tests, which use no widget, do without one.
QTEST_MAIN(TestWaveWindow)
#include "tst_wave_window.moc"
