// The progressive-wave window: load state, captions, stop, sliders while
// running, marking and recording, the options dialog, tag drops, readouts.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/catalogue.h"
#include "shell/controls.h"
#include "shell/surface.h"
#include "shell/timer.h"
#include "waves/common/string_settings.h"
#include "waves/progressive/progressive_window.h"
#include "waves/progressive/string_options_dialog.h"

using namespace soravel;
using soravel::waves::stringSettings;

namespace {

struct Fixture {
    ScriptedDialogs script;
    SuiteWindow home{QStringLiteral("Acceuil"), QStringLiteral("Soravel."), QSizeF(15240, 10530)};
    ProgressiveWaveWindow* window = nullptr;
    WindowSlot slot{[](QWidget* parent) {
        return new ProgressiveWaveWindow(*activityInfo(QStringLiteral("Ondeprogressive1")), parent);
    }};
    Fixture()
    {
        home.show();
        window = static_cast<ProgressiveWaveWindow*>(slot.open(&home));
        for (int k = 1; k <= 4; ++k)
            window->preview(k)->setRecording(true);
        window->record()->setRecording(true);
    }
    int redPoints() const
    {
        int n = 0;
        for (const auto& op : window->record()->operations())
            n += op.kind == SurfaceOp::Points && op.colour == QColor(255, 0, 0);
        return n;
    }
};

} // namespace

class TestWaveWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void atLoad()
    {
        Fixture f;
        ProgressiveWaveWindow& w = *f.window;
        int shown = 0;
        for (int i = 0; i <= 100; ++i)
            shown += w.mark(i)->visible;
        QCOMPARE(shown, 50);
        QCOMPARE(w.mark(10)->colour, QColor(Qt::black));
        QCOMPARE(w.mark(10)->p1.y(), w.restLine() - 1); // at rest, h = 2
        QVERIFY(w.damper()->visible);
        QVERIFY(w.damperLetters()->isVisibleTo(&w));
        QVERIFY(!w.redEntry()->isChecked() && !w.blueEntry()->isChecked());
        QVERIFY(!w.redTag()->isVisibleTo(&w) && !w.blueTag()->isVisibleTo(&w));
        QCOMPARE(w.speedText()->text(), QStringLiteral(" 1"));
        QCOMPARE(w.amplitudeText(3)->text(), QStringLiteral(" .12"));
        QCOMPARE(w.durationText(1)->text(), QStringLiteral(" .12"));
        QCOMPARE(w.durationText(3)->text(), QStringLiteral(" 3.75"));
        QCOMPARE(w.timeBase()->text(), QStringLiteral(" 3"));
        QCOMPARE(stringSettings().indicerouge, std::int16_t(16));
        QCOMPARE(stringSettings().indicebleu, 33);
        // Only preview 4 carries a curve after the first paint.
        w.requestPaint();
        for (int k = 1; k <= 4; ++k) {
            bool curve = false;
            for (const auto& op : w.preview(k)->operations())
                curve = curve || op.kind == SurfaceOp::Line;
            QCOMPARE(curve, k == 4);
        }
    }

    void captions()
    {
        Fixture f;
        ProgressiveWaveWindow& w = *f.window;
        QPushButton* start = w.startButton();
        QCOMPARE(start->text(), QStringLiteral("DEMARRER"));
        const QStringList cycle = {"PAUSE", "REDEMARRER", "PAUSE"};
        for (const QString& expected : cycle) {
            start->click();
            QCOMPARE(start->text(), expected);
            QCOMPARE(w.timer()->isEnabled(), expected == QStringLiteral("PAUSE"));
        }
        for (int i = 0; i < 20; ++i)
            w.timer()->fire();
        QVERIFY(w.time() > 0.99);
        w.box(4)->setChecked(true);
        w.timer()->fire();
        QVERIFY(f.redPoints() > 0);
        w.stopButton()->click();
        QCOMPARE(start->text(), QStringLiteral("DEMARRER"));
        QCOMPARE(w.time(), 0.0);
        QCOMPARE(w.samples(), 0);
        QCOMPARE(w.mark(10)->p1.y(), w.restLine() - 1);
        QVERIFY(!w.timer()->isEnabled());
    }

    void slidersWhileRunning()
    {
        Fixture f;
        ProgressiveWaveWindow& w = *f.window;
        // The sinusoid's period changes the running wave at once.
        w.startButton()->click();
        for (int i = 0; i < 10; ++i)
            w.timer()->fire();
        w.durationBar(4)->setValue(200);
        QCOMPARE(w.parameters().duree[4], 6.0);
        QCOMPARE(w.durationText(4)->text(), QStringLiteral(" 6"));
        QVERIFY(w.timer()->isEnabled());
        QVERIFY(w.time() > 0.49);
        // Ticking the bell keeps the animation running; its duration slider stops it.
        w.shapeBox(1)->setChecked(true);
        QCOMPARE(w.parameters().forme, 1);
        QVERIFY(!w.shapeBox(4)->isChecked());
        QVERIFY(w.timer()->isEnabled());
        w.durationBar(1)->setValue(7);
        QCOMPARE(w.durationText(1)->text(), QStringLiteral(" .175"));
        QVERIFY(!w.timer()->isEnabled());
        QCOMPARE(w.time(), 0.0);
        QCOMPARE(w.startButton()->text(), QStringLiteral("DEMARRER"));
        // Unticking the current box: no shape, a flat preview.
        w.shapeBox(1)->setChecked(false);
        QCOMPARE(w.parameters().forme, 0);
    }

    void farEndAndDisturbance()
    {
        Fixture f;
        ProgressiveWaveWindow& w = *f.window;
        w.box(7)->setChecked(true);
        QVERIFY(!w.box(6)->isChecked());
        QCOMPARE(w.parameters().extremitefixe, 1);
        QVERIFY(!w.damper()->visible);
        w.box(3)->setChecked(false);
        QVERIFY(w.box(2)->isChecked());
        QCOMPARE(w.parameters().transversal, 0);
    }

    void markingAndRecording()
    {
        Fixture f;
        ProgressiveWaveWindow& w = *f.window;
        w.startButton()->click();
        // "Rouge" marks and records.
        w.box(4)->setChecked(true);
        QVERIFY(w.redEntry()->isChecked());
        QCOMPARE(w.mark(16)->colour, QColor(255, 0, 0));
        QVERIFY(w.redTag()->isVisibleTo(&w));
        w.timer()->fire();
        QCOMPARE(f.redPoints(), 1);
        // Unchecking the menu entry also unticks "Rouge" and stops its trace.
        w.redEntry()->trigger();
        QVERIFY(!w.box(4)->isChecked());
        QCOMPARE(w.mark(16)->colour, QColor(Qt::black));
        QVERIFY(!w.redTag()->isVisibleTo(&w));
        // The menu entry alone only marks the point.
        w.redEntry()->trigger();
        QVERIFY(w.redEntry()->isChecked());
        QVERIFY(!w.box(4)->isChecked());
        QCOMPARE(w.mark(16)->colour, QColor(255, 0, 0));
        w.timer()->fire();
        QCOMPARE(f.redPoints(), 1);
    }

    void recordClearsItselfAt560()
    {
        Fixture f;
        ProgressiveWaveWindow& w = *f.window;
        w.box(4)->setChecked(true);
        w.startButton()->click();
        for (int i = 0; i < 559; ++i)
            w.timer()->fire();
        QCOMPARE(w.samples(), 559);
        // The first point sits at the left edge (one step in).
        const auto& first = w.record()->operations();
        QVERIFY(!first.empty());
        w.record()->clearOperations();
        w.timer()->fire();
        QCOMPARE(w.samples(), 0);
        QCOMPARE(w.record()->operations().front().kind, SurfaceOp::Clear);
        QCOMPARE(w.record()->operations().back().points.front().x(), 0.0);
    }

    void optionsDialog()
    {
        Fixture f;
        ProgressiveWaveWindow& w = *f.window;
        w.optionsEntry()->trigger();
        auto* d = qobject_cast<StringOptionsDialog*>(w.optionsDialog());
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->marksText()->text(), QStringLiteral(" 50"));
        QCOMPARE(d->heightText()->text(), QStringLiteral(" 2"));
        QCOMPARE(d->marksBar()->designMinimum(), 100); // 100 at the top
        d->marksBar()->setValue(20);
        QCOMPARE(d->marksText()->text(), QStringLiteral(" 20"));
        d->cancelButton()->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(stringSettings().nombrereperes, 50);

        w.optionsEntry()->trigger();
        QCOMPARE(d->marksText()->text(), QStringLiteral(" 50")); // the paint shows the settings again
        d->marksBar()->setValue(20);
        d->okButton()->click();
        QCOMPARE(stringSettings().nombrereperes, 20);
        QCOMPARE(stringSettings().indicerouge, std::int16_t(6));
        QCOMPARE(stringSettings().indicebleu, 13);
        QCOMPARE(w.spacing(), 5.0 / 19);
        QVERIFY(w.mark(19)->visible);
        QVERIFY(!w.mark(20)->visible);
    }

    void droppingTags()
    {
        Fixture f;
        ProgressiveWaveWindow& w = *f.window;
        w.box(4)->setChecked(true);
        Surface* view = w.stringView();
        const double x30 = w.origin() + w.scale() * 30 * w.spacing();
        emit view->dragDrop(w.redTag(), QPointF(x30 + 0.01, 10));
        QCOMPARE(stringSettings().indicerouge, std::int16_t(30));
        QCOMPARE(w.mark(30)->colour, QColor(255, 0, 0));
        QCOMPARE(w.mark(16)->colour, QColor(Qt::black));
        QVERIFY(std::abs(w.redTag()->position().x() - (w.mark(30)->p1.x() - 2 * view->scaleWidth() / view->logicalWidth())) < 1e-9);
        // More than half a spacing outside the string: ignored.
        emit view->dragDrop(w.redTag(), QPointF(w.origin() - 0.6 * w.scale() * w.spacing(), 10));
        QCOMPARE(stringSettings().indicerouge, std::int16_t(30));
        // Onto the damper's lettering: ignored.
        const QPointF letters = w.damperLetters()->position() + QPointF(0.05, 0.5);
        emit view->dragDrop(w.redTag(), letters);
        QCOMPARE(stringSettings().indicerouge, std::int16_t(30));
    }

    void readouts()
    {
        Fixture f;
        ProgressiveWaveWindow& w = *f.window;
        emit w.stringView()->mousePressed(Qt::LeftButton, QPointF(w.origin(), 7.5));
        QCOMPARE(w.stringReadout()->text(), QStringLiteral(" x =  .25 m"));
        QVERIFY(w.stringReadout()->isVisibleTo(&w));
        emit w.stringView()->mouseReleased(Qt::LeftButton, QPointF(w.origin(), 7.5));
        QVERIFY(!w.stringReadout()->isVisibleTo(&w));
        emit w.record()->mousePressed(Qt::RightButton, QPointF(0, 7));
        QCOMPARE(w.recordReadout()->text(), QStringLiteral(" t =  0 s"));
        emit w.record()->mouseMoved(Qt::RightButton, QPointF(1, 7));
        QVERIFY(!w.recordReadout()->isVisibleTo(&w));
    }

    void keepsRunningWhileHidden()
    {
        Fixture f;
        ProgressiveWaveWindow& w = *f.window;
        w.startButton()->click();
        f.script.answers = {Answer::Yes};
        w.quitAction()->trigger();
        QVERIFY(!w.isVisible());
        QVERIFY(w.timer()->isTicking());
        w.timer()->fire();
        QVERIFY(w.time() > 0);
    }
};

QTEST_MAIN(TestWaveWindow)
#include "tst_wave_window.moc"
