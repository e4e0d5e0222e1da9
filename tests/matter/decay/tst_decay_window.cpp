// The decay window driven as a user would: typed values, "VALIDATION",
// "démarrer"/"stop", fired timer ticks, and what the surfaces received.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "shell/forms/design_form.h"
#include <cmath>

#include "matter/decay/decay_window.h"
#include "shell/drawing/surface.h"
#include "shell/forms/timer.h"
#include "tests/support/drawn.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

// Opens the window under test and keeps the two drawing surfaces whose recorded operations the
// tests read back. The finders look controls up by their design names: Text1 holds the observation
// time in seconds, Text2 the half-life, Text3 the starting number of nuclei, and Text4 shows how
// many remain. Typing and validating are separate steps, so a test can fill the boxes and then
// choose how they get submitted.
struct Fixture : test::WindowFixture<DecayWindow> {
    Surface* nuclei = nullptr; // Picture1
    Surface* curve = nullptr;  // Picture2
    Fixture() : WindowFixture(QStringLiteral("désintégration"))
    {
        show();
        nuclei = &recorded(QStringLiteral("Picture1"));
        curve = &recorded(QStringLiteral("Picture2"));
    }
    QLineEdit* textBox(int n) const { return find<QLineEdit>(QStringLiteral("Text%1").arg(n)); }
    QPushButton* startButton() const { return find<QPushButton>(QStringLiteral("Command1")); }
    QPushButton* validationButton() const { return find<QPushButton>(QStringLiteral("Command2")); }
    Timer* timer() const { return find<Timer>(QStringLiteral("Timer1")); }
    SceneLabel* tickLabelX(int i) const { return find<SceneLabel>(QStringLiteral("etiquettex(%1)").arg(i)); }
    SceneLabel* tickLabelY(int i) const { return find<SceneLabel>(QStringLiteral("etiquettey(%1)").arg(i)); }
    // Fills the boxes without submitting them: the run keeps its former values until "VALIDATION"
    // is pressed, by the click in validate() or by the Enter key.
    void type(const QString& D, const QString& T, const QString& N)
    {
        textBox(1)->setText(D);
        textBox(2)->setText(T);
        textBox(3)->setText(N);
    }
    void validate(const QString& D, const QString& T, const QString& N)
    {
        type(D, T, N);
        validationButton()->click();
    }
};

} // namespace

// Qt Test runs initTestCase before the other slots and calls a test once per row of its "_data"
// partner. Each test builds its own Fixture, so no run, message or validated value carries over
// from one test or row to the next. Ticks come from calls to fire(), which lets a ten-second
// observation finish without waiting for it.
class TestDecayWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void atOpening()
    {
        Fixture f;
        DecayWindow& w = f.window();
        QCOMPARE(f.textBox(1)->text(), QStringLiteral(" 10"));
        QCOMPARE(f.textBox(2)->text(), QStringLiteral(" 2"));
        QCOMPARE(f.textBox(3)->text(), QStringLiteral(" 10"));
        QCOMPARE(f.textBox(4)->text(), QStringLiteral(" 10"));
        // The interval in milliseconds is ten times the observation in seconds, so 10 s gives 100
        // ms and one tick stands for a hundredth of the observation.
        QCOMPARE(f.timer()->interval(), 100);
        QCOMPARE(w.defaultButton(), f.validationButton());
        // The axes cross at twice the width of the count label " 10" and twice
        // the height of the time label " 0" above the bottom.
        QCOMPARE(f.tickLabelY(10)->text(), QStringLiteral(" 10"));
        QCOMPARE(w.state().originex, 2 * f.tickLabelY(10)->designSize().width());
        QVERIFY(w.state().originex > 20);
        QCOMPARE(w.state().originey, f.curve->scaleHeight() - 2 * f.tickLabelX(0)->designSize().height());
        // The first paint graduates both axes from 0 to 10 and shows ten red dots.
        for (int i = 0; i <= 10; ++i) {
            QCOMPARE(f.tickLabelX(i)->text(), QString::fromStdString(i == 0 ? " 0" : " " + std::to_string(i)));
            QCOMPARE(f.tickLabelY(i)->text(), f.tickLabelX(i)->text());
            QVERIFY(f.tickLabelX(i)->isVisible());
        }
        // Drops what the opening drew, so that the last operation read below comes from the paint
        // requested here.
        f.nuclei->clearOperations();
        w.requestPaint();
        const auto& ops = f.nuclei->operations();
        QCOMPARE(ops.back().kind, SurfaceOp::Points);
        QCOMPARE(ops.back().points.size(), size_t(10));
        QCOMPARE(ops.back().colour, QColor(255, 0, 0));
        QCOMPARE(ops.back().width, 9);
        // "démarrer" does nothing until a "VALIDATION" succeeds.
        f.startButton()->click();
        QCOMPARE(f.startButton()->text(), QStringLiteral("démarrer"));
        QVERIFY(!f.timer()->isEnabled());
    }

    // The rules that frame the settings' band and part the curve from the
    // nuclei, where the design has them (twips, to a screen pixel).
    void rules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("twips");
        QTest::newRow("top") << "Line1(1)" << QRectF(0, 0, 15120, 15);
        QTest::newRow("under the settings") << "Line1(0)" << QRectF(0, 720, 15120, 15);
        // The last two rules meet at a corner: this one starts at 120 and is 6960 long, ending at
        // 7080, which is where "Line3" starts downwards from the same height, 7200.
        QTest::newRow("across") << "Line2" << QRectF(120, 7200, 6960, 15);
        QTest::newRow("down") << "Line3" << QRectF(7080, 7200, 15, 3480);
    }
    void rules()
    {
        QFETCH(QString, name);
        QFETCH(QRectF, twips);
        Fixture f;
        f.window().show();
        auto* rule = f.window().findChild<RuleLine*>(name);
        QVERIFY(rule && rule->isVisible());
        // Twips to the form's pixels: 15 twips a pixel at design size.
        const DesignForm* form = f.window().form();
        // With a scale of 1 the factor is 1/15: the rule at 720 twips lands 48 pixels below the
        // design origin, is 1008 pixels long and one pixel thick.
        const double k = form->scale() / 15;
        const QRectF expected(form->designOrigin() + twips.topLeft() * k, twips.size() * k);
        const QRect g = rule->geometry();
        // QRect::right() and bottom() give the last pixel inside the rectangle, while QRectF gives
        // the edge itself, hence the + 1. Each edge may be off by one pixel because the scaled
        // positions are rounded to whole pixels.
        QVERIFY2(std::abs(g.left() - expected.left()) <= 1 && std::abs(g.top() - expected.top()) <= 1 &&
                     std::abs(g.right() + 1 - expected.right()) <= 1 && std::abs(g.bottom() + 1 - expected.bottom()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
    }

    void messages_data()
    {
        QTest::addColumn<QString>("D");
        QTest::addColumn<QString>("T");
        QTest::addColumn<QString>("N");
        QTest::addColumn<QString>("message");
        const QString number =
            QStringLiteral("Nombre initial de noyaux incorrect. Choisissez un nombre compris entre 1 et 100000.");
        const QString duration = QStringLiteral("Durée d'observation inférieure ou égale à zéro");
        QTest::newRow("100000 accepted") << "10" << "2" << "100000" << QString();
        QTest::newRow("100001 refused") << "10" << "2" << "100001" << number;
        QTest::newRow("0 refused") << "10" << "2" << "0" << number;
        QTest::newRow("letters read 0 and are refused") << "10" << "2" << "abc" << number;
        QTest::newRow("observation 0 refused") << "0" << "2" << "10" << duration;
        // Zero is a legal half-life, unlike a zero observation: it means that the nuclei all decay
        // at the first tick, as fractionalNumber() shows.
        QTest::newRow("half-life 0 accepted") << "10" << "0" << "10" << QString();
        QTest::newRow("negative half-life") << "10" << "-1" << "10"
                                            << QStringLiteral("Demi-vie du noyau inférieure à zéro");
        // The number of nuclei is tested ahead of the two durations, so its message is the one
        // that appears when all three are wrong.
        QTest::newRow("every value wrong: the first message only") << "0" << "-1" << "0" << number;
        // The limit comes from the timer interval: 6553.5 s needs 65535 ms, the largest 16-bit
        // value, whereas 7000 s would need 70000 ms.
        QTest::newRow("too long for the timer") << "7000" << "2" << "10"
                                                << QStringLiteral("Durée d'observation supérieure à 6553.5 s");
        // Numbers too large for a double are refused as too large, never read as 0.
        QTest::newRow("observation 1e400: too long") << "1e400" << "2" << "10"
                                                     << QStringLiteral("Durée d'observation supérieure à 6553.5 s");
        QTest::newRow("observation -1e400: not above zero") << "-1e400" << "2" << "10" << duration;
        QTest::newRow("1e400 nuclei refused") << "10" << "2" << "1e400" << number;
    }
    void messages()
    {
        QFETCH(QString, D);
        QFETCH(QString, T);
        QFETCH(QString, N);
        QFETCH(QString, message);
        Fixture f;
        f.validate(D, T, N);
        // An empty message column marks a row that must be accepted. Acceptance also hands the
        // default button over to "démarrer", so the next Enter starts the run; a refusal leaves it
        // on "VALIDATION" so that Enter submits the corrected values.
        if (message.isEmpty()) {
            QVERIFY(f.script.asked.empty());
            QVERIFY(f.window().state().parametresvalides);
            QCOMPARE(f.window().defaultButton(), f.startButton());
        } else {
            QCOMPARE(f.script.asked.size(), size_t(1));
            QCOMPARE(f.script.asked[0].text, message);
            QCOMPARE(f.script.asked[0].title, QStringLiteral("Avertissement"));
            QCOMPARE(f.script.asked[0].buttons, Buttons::Ok);
            QVERIFY(!f.window().state().parametresvalides);
            QCOMPARE(f.window().defaultButton(), f.validationButton());
        }
    }

    // An overflowing half-life is treated unlike the other two values: no message appears, the
    // validation goes through, and the box is rewritten with the half-life already in force. The
    // first validation sets 3, which differs from the opening 2, so the test can tell the value in
    // force from the default.
    void halfLifeTooLargeKeepsTheOneInForce()
    {
        Fixture f;
        f.validate(QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("10"));
        f.validate(QStringLiteral("10"), QStringLiteral("1e400"), QStringLiteral("10"));
        QVERIFY(f.script.asked.empty());
        QCOMPARE(f.window().state().demivie, 3.0);
        QCOMPARE(f.textBox(2)->text(), QStringLiteral(" 3"));
    }

    void dotWidth_data()
    {
        QTest::addColumn<QString>("N");
        QTest::addColumn<int>("width");
        // The two rows sit on either side of the threshold: 1000 is the last number drawn with
        // wide dots.
        QTest::newRow("1000 nuclei: 9 px") << "1000" << 9;
        QTest::newRow("1001 nuclei: 3 px") << "1001" << 3;
    }
    void dotWidth()
    {
        QFETCH(QString, N);
        QFETCH(int, width);
        Fixture f;
        f.validate(QStringLiteral("10"), QStringLiteral("2"), N);
        QCOMPARE(f.nuclei->drawWidth(), width);
        // The last operation is the scatter of the nuclei, one point apiece, all sent in a single
        // call.
        QCOMPARE(f.nuclei->operations().back().points.size(), size_t(N.toInt()));
    }

    void fullRun()
    {
        Fixture f;
        DecayWindow& w = f.window();
        f.validate(QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("1000"));
        // Leaves out what validation drew on the curve, so that the count below covers the run
        // alone and the first operation is its first point.
        f.curve->clearOperations();
        f.startButton()->click();
        QCOMPARE(f.startButton()->text(), QStringLiteral("stop"));
        QVERIFY(f.timer()->isTicking());
        int ticks = 0;
        // The run ends by itself and puts the caption back to "démarrer". The cap of 200 turns a
        // run that fails to end into a failed count instead of an endless loop.
        while (f.startButton()->text() == QStringLiteral("stop") && ticks < 200) {
            f.timer()->fire();
            ++ticks;
        }
        // Steps of 0.1 s over 10 s make 100 intervals but 101 points, since both t = 0 and t = 10
        // are plotted.
        QCOMPARE(ticks, 101);
        QCOMPARE(test::countOps(*f.curve, SurfaceOp::Points), 101); // one red point per tick
        QCOMPARE(f.curve->operations().front().colour, QColor(255, 0, 0));
        QCOMPARE(f.curve->operations().front().width, 3);
        QVERIFY(!f.timer()->isEnabled());
        QCOMPARE(w.state().tempsecoule, 0.0);
        QCOMPARE(w.defaultButton(), f.validationButton());
        QCOMPARE(f.textBox(4)->text(), QString::fromStdString(" " + std::to_string(int(w.state().nombrenoyaux))));
        // Every decay turned a dot green.
        size_t green = 0;
        for (const auto& op : f.nuclei->operations())
            if (op.kind == SurfaceOp::Points && op.colour == QColor(0, 255, 0))
                green += op.points.size();
        // QCOMPARE wants both sides of one type, and the remaining number is a double, so the
        // count of green dots is converted.
        QCOMPARE(double(green), 1000 - w.state().nombrenoyaux);
        // And the nuclei decayed as the law says: 101 steps of probability
        // ln 2 x 0.1 / 5 leave 1000 (1 - p)^101, about 244, within four
        // standard deviations (about 54).
        const double p = std::log(2.0) * 0.1 / 5;
        const double left = 1000 * std::pow(1 - p, 101);
        // Survival is a yes-or-no draw for each nucleus, so the number left is binomial with
        // variance n q (1 - q). With n q = 244 and 1 - q = 0.756 that is about 185, a deviation
        // near 13.6.
        const double sigma = std::sqrt(left * (1 - std::pow(1 - p, 101)));
        QVERIFY2(std::abs(w.state().nombrenoyaux - left) <= 4 * sigma,
                 qPrintable(QString::number(w.state().nombrenoyaux)));
    }

    void pauseAndResume()
    {
        Fixture f;
        DecayWindow& w = f.window();
        f.validate(QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("100"));
        f.startButton()->click();
        for (int i = 0; i < 30; ++i)
            f.timer()->fire();
        f.startButton()->click(); // stop
        QCOMPARE(f.startButton()->text(), QStringLiteral("démarrer"));
        QVERIFY(!f.timer()->isTicking());
        const double t = w.state().tempsecoule;
        const double n = w.state().nombrenoyaux;
        // Thirty ticks of 0.1 s make 3 s; the tolerance absorbs the rounding, as 0.1 has no exact
        // binary form.
        QVERIFY(std::abs(t - 3.0) < 1e-9);
        f.startButton()->click(); // resumes where it stopped
        QCOMPARE(w.state().tempsecoule, t);
        QCOMPARE(w.state().nombrenoyaux, n);
        f.curve->clearOperations();
        f.timer()->fire();
        // A tick plots at the time reached before it and advances afterwards, so the first point
        // after the pause stands at the saved t, about 3 s, leaving neither a gap nor a repeated
        // start at 0.
        const QPointF p = f.curve->operations().back().points.front();
        QVERIFY(std::abs(p.x() - (w.state().originex + w.state().echellex * t)) < 1e-3);
    }

    void validationDuringARun()
    {
        Fixture f;
        DecayWindow& w = f.window();
        f.validate(QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("100"));
        f.startButton()->click();
        for (int i = 0; i < 10; ++i)
            f.timer()->fire();
        // Accepted: restarts from t = 0 with new nuclei, without stopping the timer.
        f.validate(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("50"));
        QCOMPARE(w.state().tempsecoule, 0.0);
        QCOMPARE(w.state().nombrenoyaux, 50.0);
        QVERIFY(f.timer()->isTicking());
        QCOMPARE(f.startButton()->text(), QStringLiteral("stop"));
        QCOMPARE(f.timer()->interval(), 50);
        // Time labels of a 5 s observation.
        QCOMPARE(f.tickLabelX(1)->text(), QStringLiteral(" .5"));
        QCOMPARE(f.tickLabelX(10)->text(), QStringLiteral(" 5"));
        // Refused: the run stops before any tick computes with the refused values.
        f.validate(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("50"));
        QVERIFY(!f.timer()->isTicking());
        QCOMPARE(f.startButton()->text(), QStringLiteral("démarrer"));
        f.startButton()->click(); // not validated: does nothing
        QVERIFY(!f.timer()->isTicking());
    }

    void refusedNumberRepaintsOnlyScatteredNuclei()
    {
        // After 100001 is refused, N holds 100001 while only 10 nuclei exist:
        // the repaint after the message box draws those 10.
        Fixture f;
        f.validate(QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("100001"));
        QCOMPARE(f.window().state().nombrenoyaux, 100001.0);
        const auto& ops = f.nuclei->operations();
        QCOMPARE(ops.back().points.size(), size_t(10));
    }

    void fractionalNumber()
    {
        Fixture f;
        // The fraction is kept in the count but has no dot: 10.5 gives ten dots. With a half-life
        // of 0 the first tick takes those ten away, and 10.5 - 10 leaves the .5 shown as
        // remaining.
        f.validate(QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("10.5"));
        QCOMPARE(f.textBox(3)->text(), QStringLiteral(" 10.5"));
        QCOMPARE(f.nuclei->operations().back().points.size(), size_t(10));
        f.startButton()->click();
        f.timer()->fire();
        QCOMPARE(f.textBox(4)->text(), QStringLiteral(" .5"));
    }

    void shortObservationNeverTicks()
    {
        Fixture f;
        // Ten times 0.05 is half a millisecond, which becomes an interval of 0. The values are
        // still valid, so the button changes to "stop" although no tick will follow.
        f.validate(QStringLiteral("0.05"), QStringLiteral("2"), QStringLiteral("10"));
        QVERIFY(f.script.asked.empty());
        QCOMPARE(f.timer()->interval(), 0);
        f.startButton()->click();
        QCOMPARE(f.startButton()->text(), QStringLiteral("stop"));
        QVERIFY(!f.timer()->isTicking()); // a timer at 0 ms does not tick, nor spin
    }

    void reproducibleRun()
    {
        std::vector<double> counts[2];
        // Each pass opens a fresh window, so equal sequences require the scattering and the decays
        // to start from the same random state every time a window opens.
        for (auto& counts1 : counts) {
            Fixture f;
            f.validate(QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("1000"));
            f.startButton()->click();
            for (int i = 0; i < 40; ++i) {
                f.timer()->fire();
                counts1.push_back(f.window().state().nombrenoyaux);
            }
        }
        QCOMPARE(counts[0], counts[1]);
        // The run reproduced is one that decays: 40 steps of probability
        // ln 2 x 0.1 / 2 leave about 244 of 1000, within four standard deviations.
        const double p = std::log(2.0) * 0.1 / 2;
        const double left = 1000 * std::pow(1 - p, 40);
        const double sigma = std::sqrt(left * (1 - std::pow(1 - p, 40)));
        QVERIFY2(std::abs(counts[0].back() - left) <= 4 * sigma, qPrintable(QString::number(counts[0].back())));
        // Equal neighbours are allowed, since a step may pass without a decay; a rise would mean
        // that nuclei had come back.
        for (size_t i = 1; i < counts[0].size(); ++i)
            QVERIFY(counts[0][i] <= counts[0][i - 1]);
    }

    void enterPressesTheDefaultButton()
    {
        Fixture f;
        // Typed but not validated, so the first Enter has to do the validating. It moves the
        // default button, and the second Enter, sent to the same text box, therefore starts the
        // run.
        f.type(QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("20"));
        f.textBox(3)->setFocus();
        QTest::keyClick(f.textBox(3), Qt::Key_Return);
        QVERIFY(f.window().state().parametresvalides);
        QTest::keyClick(f.textBox(3), Qt::Key_Return); // now "démarrer"
        QCOMPARE(f.startButton()->text(), QStringLiteral("stop"));
    }
};

// Supplies main() with the application object that the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDecayWindow)
#include "tst_decay_window.moc"
