// The graph window over a series the test fills: the graduations at round
// steps and the French numbers; the marks drawn where the data mapped by the
// axes' scale (computed here, from the data) puts them, in each ordinate's
// colour; the new rows plotted alone at the next poll; zoom and back to the
// whole, from the boxes, the keys and the mouse; the range fitted chosen with
// Shift + drag; and what the surface and the fit's labels are heard as.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QLineF>
#include <QTest>
#include <cmath>

#include "shell/builder/form_builder.h"
#include "shell/data/data_actions.h"
#include "shell/data/graph_numbers.h"
#include "shell/data/graph_window.h"
#include "shell/dialogs/dialogs.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/lessons/lesson_opening.h"
#include "shell/forms/announcer.h"
#include "shell/forms/key_table.h"
#include "shell/forms/timer.h"
#include "app/catalogue.h"

using namespace soravel;

namespace {

// y = 100·e^(−t/2) and z = 10·t, t = 0 to 10 by 0.5 (21 rows).
struct Graphed {
    ScriptedDialogs script;
    DataSeries series{QStringLiteral("Essai"),
                      {{QStringLiteral("t"), QStringLiteral("s")}, {QStringLiteral("y"), QStringLiteral("m")},
                       {QStringLiteral("z"), QStringLiteral("m")}}};
    std::unique_ptr<GraphWindow> window;
    Graphed(int rows = 21)
    {
        for (int i = 0; i < rows; ++i)
            add(i * 0.5);
        GraphPlan plan;
        plan.abscissa = QStringLiteral("t");
        plan.ordinates = {QStringLiteral("y"), QStringLiteral("z")};
        plan.live = [this] { return std::vector<const DataSeries*>{&series}; };
        window = std::make_unique<GraphWindow>(QStringLiteral("Graphique_essai"), [this] { return DataTable({series}); },
                                               plan, nullptr);
        window->load();
        window->resize(880, 630);
        window->open();
        surface().setRecording(true);
    }
    void add(double t) { series.append({t, 100 * std::exp(-t / 2), 10 * t}); }
    Surface& surface() const { return *window->surface(); }
    template <class T = QWidget>
    T* find(const char* name) const
    {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    void choose(const char* list, int index) const
    {
        auto* c = find<QComboBox>(list);
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    // Every mark drawn since recording began, by colour.
    std::vector<QPointF> marks(const QColor& colour) const
    {
        std::vector<QPointF> out;
        for (const SurfaceOp& op : surface().operations())
            if (op.kind == SurfaceOp::Points && op.colour == colour)
                out.insert(out.end(), op.points.begin(), op.points.end());
        return out;
    }
    int clears() const
    {
        int n = 0;
        for (const SurfaceOp& op : surface().operations())
            n += op.kind == SurfaceOp::Clear;
        return n;
    }
};

// Where a value lands on the plotting area, from the axis' ends.
double mapped(double v, double lo, double hi, double from, double to) { return from + (v - lo) / (hi - lo) * (to - from); }

} // namespace

class TestGraph : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void roundAxes_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        QTest::newRow("0 to 10") << 0.0 << 10.0 << 0.0 << 10.0 << 2.0;
        QTest::newRow("0 to 10.1 (one step more)") << 0.0 << 10.1 << 0.0 << 12.0 << 2.0;
        QTest::newRow("a count down to 31") << 31.0 << 1000.0 << 0.0 << 1000.0 << 200.0;
        QTest::newRow("small and negative") << -0.013 << 0.042 << -0.02 << 0.05 << 0.01;
        QTest::newRow("orbits' r cubed (9 parts: a larger step)") << 2.6e20 << 8.1e21 << 0.0 << 1e22 << 2e21;
        QTest::newRow("one value") << 5.0 << 5.0 << 4.4 << 5.6 << 0.2;
        QTest::newRow("zero alone") << 0.0 << 0.0 << -1.0 << 1.0 << 0.5;
    }
    void roundAxes()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, step);
        const GraphAxis a = roundAxis(lo, hi);
        QVERIFY2(std::fabs(a.step - step) <= step * 1e-9, qPrintable(QString::number(a.step)));
        QVERIFY2(std::fabs(a.min - min) <= step * 1e-9 && std::fabs(a.max - max) <= step * 1e-9,
                 qPrintable(QStringLiteral("%1 %2").arg(a.min).arg(a.max)));
        QVERIFY(a.min <= lo && a.max >= hi);
        // A round step: 1, 2 or 5 times a power of ten, at most 8 parts.
        const double m = a.step / std::pow(10.0, std::floor(std::log10(a.step) + 1e-9));
        QVERIFY(std::fabs(m - 1) < 1e-9 || std::fabs(m - 2) < 1e-9 || std::fabs(m - 5) < 1e-9);
        QVERIFY((a.max - a.min) / a.step <= 8.5);
    }

    // A click on the graph (a press and a release where it was) is not a
    // drag: the view stays as it was.
    void clickIsNoZoom()
    {
        Graphed g;
        const GraphAxis before = g.window->plot().xAxis();
        const QPointF at = g.window->plot().toPixel(3, 50);
        emit g.surface().mousePressed(Qt::LeftButton, at);
        emit g.surface().mouseReleased(Qt::LeftButton, at);
        QCOMPARE(g.window->plot().xAxis().min, before.min);
        QCOMPARE(g.window->plot().xAxis().max, before.max);
        QVERIFY(g.find<QLineEdit>("XMin")->text().isEmpty());
    }

    // Data that is not finite still gets an axis a graph can draw: 0 to 1 at a round step.
    void axisOfNothingFinite()
    {
        const GraphAxis a = roundAxis(std::nan(""), 1);
        QCOMPARE(a.min, 0.0);
        QCOMPARE(a.max, 1.0);
        QCOMPARE(a.step, 0.2);
        QCOMPARE(a.ticks().size(), std::size_t(6));
    }

    void frenchTexts_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("decimal comma") << frenchNumber(2.885) << QStringLiteral("2,885");
        QTest::newRow("four digits") << frenchNumber(1234.567) << QStringLiteral("1235");
        QTest::newRow("negative") << frenchNumber(-0.5) << QStringLiteral("-0,5");
        QTest::newRow("large, as a power") << frenchNumber(6.38e6) << QStringLiteral("6,38×10⁶");
        QTest::newRow("small, as a power") << frenchNumber(2.5e-5) << QStringLiteral("2,5×10⁻⁵");
        QTest::newRow("graduation 0,5") << graduationText(1.5, 0.5) << QStringLiteral("1,5");
        QTest::newRow("graduation 200") << graduationText(400, 200) << QStringLiteral("400");
        QTest::newRow("graduation ×10²¹") << graduationText(3e21, 1e21) << QStringLiteral("3×10²¹");
        QTest::newRow("graduation 1,5×10⁶") << graduationText(1.5e6, 5e5) << QStringLiteral("1,5×10⁶");
        QTest::newRow("uncertainty") << measuredText(2.88512, 0.05237) << QStringLiteral("2,885 ± 0,052");
        QTest::newRow("uncertainty, whole") << measuredText(982.61, 2.83) << QStringLiteral("982,6 ± 2,8");
        QTest::newRow("uncertainty, power") << measuredText(6.3812e6, 1.234e4) << QStringLiteral("(6,381 ± 0,012)×10⁶");
        QTest::newRow("no uncertainty") << measuredText(3.0, 0) << QStringLiteral("3");
        QTest::newRow("R²") << r2Text(0.99874) << QStringLiteral("R² = 0,9987");
    }
    void frenchTexts()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    void typedNumbersReadEitherDecimal()
    {
        QCOMPARE(*typedNumber(QStringLiteral("1,5")), 1.5);
        QCOMPARE(*typedNumber(QStringLiteral(" 1.5 ")), 1.5);
        QVERIFY(!typedNumber(QString()));
        QVERIFY(!typedNumber(QStringLiteral("abc")));
    }

    // The marks stand where the data mapped by the axes' scale puts them:
    // the axes computed here from the data's extent (t 0 to 10, y and z 0
    // to 100 → 0 to 10 by 2, 0 to 100 by 20), each ordinate in its colour.
    void marksWhereTheDataSays()
    {
        Graphed g;
        g.surface().clearOperations();
        g.window->showWhole();
        const QRectF a = g.window->plot().area();
        const QColor red(200, 0, 0), blue(0, 70, 200);
        const std::vector<QPointF> ys = g.marks(red), zs = g.marks(blue);
        QCOMPARE(ys.size(), std::size_t(21));
        QCOMPARE(zs.size(), std::size_t(21));
        for (std::size_t r = 0; r < 21; ++r) {
            const double t = g.series.number(r, 0);
            const double px = mapped(t, 0, 10, a.left(), a.right());
            QVERIFY(std::fabs(ys[r].x() - px) < 1e-3 && std::fabs(zs[r].x() - px) < 1e-3);
            QVERIFY(std::fabs(ys[r].y() - mapped(g.series.number(r, 1), 0, 100, a.bottom(), a.top())) < 1e-3);
            QVERIFY(std::fabs(zs[r].y() - mapped(g.series.number(r, 2), 0, 100, a.bottom(), a.top())) < 1e-3);
        }
        // The graduations' texts: 0 to 10 by 2 under the area, 0 to 100 by 20 beside it.
        QStringList texts;
        for (const SurfaceOp& op : g.surface().operations())
            if (op.kind == SurfaceOp::Text)
                texts << op.text;
        for (const char* t : {"0", "2", "4", "6", "8", "10", "20", "40", "60", "80", "100", "t (s)", "y (m)", "z (m)"})
            QVERIFY2(texts.contains(QString::fromUtf8(t)), t);
        QVERIFY(!texts.contains(QStringLiteral("12")));
        QCOMPARE(g.window->heardSummary(),
                 QStringLiteral("Graphique : 21 points, abscisse t (s) de 0 à 10, ordonnées y (m) et z (m) de 0 à 100"));
        QCOMPARE(g.surface().accessibleName(), g.window->heardSummary());
    }

    // A poll plots only the rows added since the last, without clearing,
    // while they fall within the axes; one beyond them draws everything again.
    void newRowsAlone()
    {
        Graphed g(20); // t up to 9.5: the axis still ends at 10
        g.surface().clearOperations();
        g.add(9.75);
        g.find<Timer>("Timer1")->fire();
        QCOMPARE(g.clears(), 0);
        QCOMPARE(g.marks(QColor(200, 0, 0)).size(), std::size_t(1));
        g.find<Timer>("Timer1")->fire(); // nothing new: nothing drawn
        QCOMPARE(g.marks(QColor(200, 0, 0)).size(), std::size_t(1));
        g.add(11);
        g.find<Timer>("Timer1")->fire();
        QCOMPARE(g.clears(), 1);
        QCOMPARE(g.marks(QColor(200, 0, 0)).size(), std::size_t(1 + 22));
        QCOMPARE(g.window->plot().xAxis().max, 12.0);
        // A new run (the series cleared) is read again from its start.
        g.series.clear();
        g.add(0);
        g.find<Timer>("Timer1")->fire();
        QCOMPARE(g.window->feed().rows(), std::size_t(1));
    }

    // The drawing's keys come from the window's key table (the keyboard help
    // lists them), what they did is said once, and F1 says the model fitted.
    void keysSpokenAndSummarised()
    {
        Graphed g;
        QVERIFY(QTest::qWaitForWindowExposed(g.window.get()));
        QVERIFY(g.window->summary().contains(QStringLiteral("Aucun modèle ajusté")));
        QCOMPARE(KeyTable::of(g.window.get())->rowsOf(QStringLiteral("Sur le graphique")).size(), std::size_t(7));
        g.surface().setFocus();
        clearAnnouncements();
        QTest::keyClick(&g.surface(), Qt::Key_Plus);
        flushAnnouncements();
        QVERIFY(!announcements().empty());
        QCOMPARE(announcements().back().text,
                 QStringLiteral("abscisse t (s) de 2,5 à 7,5, ordonnées y (m) et z (m) de 25 à 75"));
        // A row taken from the table is a key no longer bound.
        KeyTable::of(g.window.get())->remove(QStringLiteral("Sur le graphique"), 2 /* zoom out */);
        QTest::keyClick(&g.surface(), Qt::Key_Minus);
        QCOMPARE(g.window->plot().xAxis().min, 2.5);
        QTest::keyClick(&g.surface(), Qt::Key_Home); // every point in view, for the fit
        g.choose("Modele", 3);
        QVERIFY2(g.window->summary().contains(QStringLiteral("R² = ")), qPrintable(g.window->summary()));
        QVERIFY(g.window->summary().contains(QStringLiteral("y = ")));
    }

    // With a model shown, the fit follows the run every few polls that bring
    // rows (the points alone drawn in between), and once they stop.
    void fitFollowsTheRun()
    {
        Graphed g(10);
        g.choose("Modele", 3);
        const std::size_t before = g.window->currentFit().points;
        g.surface().clearOperations();
        auto* poll = g.find<Timer>("Timer1");
        for (int i = 1; i < GraphWindow::kFitEveryPolls; ++i) {
            g.add(4.5 + 0.04 * i); // within the axes
            poll->fire();
        }
        QCOMPARE(g.clears(), 0);
        QCOMPARE(g.window->currentFit().points, before);
        g.add(4.95);
        poll->fire();
        QCOMPARE(g.clears(), 1);
        QCOMPARE(g.window->currentFit().points, before + GraphWindow::kFitEveryPolls);
        g.add(4.97);
        poll->fire();
        QCOMPARE(g.window->currentFit().points, before + GraphWindow::kFitEveryPolls);
        poll->fire(); // nothing new: the fit catches up
        QCOMPARE(g.window->currentFit().points, before + GraphWindow::kFitEveryPolls + 1);
    }

    // A graph attached to a window is kept in its lessons as a secondary
    // window is, and made by its name in a fresh window to apply one.
    void keptInLessons()
    {
        ScriptedDialogs script;
        struct Host : LessonTarget {
            SuiteWindow window{QStringLiteral("hôte"), QStringLiteral("Hôte"), QSizeF(6000, 4500)};
            DataSeries series{QStringLiteral("Essai"), {{QStringLiteral("t"), QStringLiteral("s")}, {QStringLiteral("y")}}};
            DataActions* data;
            Host()
            {
                series.append({0.0, 1.0});
                series.append({1.0, 3.0});
                Surface* s = FormBuilder(window.form()).surface({QStringLiteral("Courbe"), QStringLiteral("Courbe"), {0, 0, 6000, 4500}});
                data = DataActions::add(FigureActions::addContextMenu(s), [this] { return DataTable({series}); });
            }
            QWidget* mainWindow() const override { return const_cast<SuiteWindow*>(&window); }
            std::vector<QWidget*> secondaryWindows() const override { return {}; }
            QWidget* makeSecondaryWindow(const QString&) override { return nullptr; }
            std::vector<LessonEntry> state() const override { return {}; }
            QString checkState(const std::vector<LessonEntry>&) const override { return {}; }
            void applyState(const std::vector<LessonEntry>&) override {}
        };
        Host teacher;
        QCOMPARE(captureLesson(teacher).windows.size(), std::size_t(1)); // no graph yet: nothing of it kept
        GraphWindow* g = teacher.data->graph();
        auto* model = g->findChild<QComboBox*>(QStringLiteral("Modele"));
        model->setCurrentIndex(2);
        emit model->activated(2);
        const Lesson saved = captureLesson(teacher);
        QCOMPARE(saved.windows.size(), std::size_t(2));
        QCOMPARE(saved.windows[1].window, QStringLiteral("Graphique_hôte_Courbe"));
        Host fresh;
        QCOMPARE(applyWholeLesson(saved, fresh), QString());
        QVERIFY(fresh.data->existingGraph());
        QCOMPARE(fresh.data->existingGraph()->findChild<QComboBox*>(QStringLiteral("Modele"))->currentIndex(), 2);
        QCOMPARE(captureLesson(fresh), saved);
    }

    // Zoom from the boxes, the keys and a drag; "Tout afficher" back to the whole.
    void zoomAndBack()
    {
        Graphed g;
        g.find<QLineEdit>("XMin")->setText(QStringLiteral("2"));
        g.find<QLineEdit>("XMax")->setText(QStringLiteral("4,5"));
        g.find<QLineEdit>("YMin")->setText(QStringLiteral("0"));
        g.find<QLineEdit>("YMax")->setText(QStringLiteral("50"));
        QCOMPARE(g.window->plot().xAxis().min, 2.0);
        QCOMPARE(g.window->plot().xAxis().max, 4.5);
        QCOMPARE(g.window->plot().xAxis().step, 0.5);
        QCOMPARE(g.find<QLabel>("NombrePoints")->text(), QStringLiteral("12 points affichés")); // y and z: t 2 to 4.5, all under 50
        g.find<QPushButton>("ToutAfficher")->click();
        QCOMPARE(g.window->plot().xAxis().max, 10.0);
        QVERIFY(g.find<QLineEdit>("XMin")->text().isEmpty());
        g.surface().setFocus();
        QTest::keyClick(&g.surface(), Qt::Key_Plus);
        QCOMPARE(g.window->plot().xAxis().min, 2.5);
        QCOMPARE(g.window->plot().xAxis().max, 7.5);
        QCOMPARE(g.find<QLineEdit>("XMax")->text(), QStringLiteral("7,5"));
        QTest::keyClick(&g.surface(), Qt::Key_Right);
        QCOMPARE(g.window->plot().xAxis().min, 3.0);
        QTest::keyClick(&g.surface(), Qt::Key_Home);
        QCOMPARE(g.window->plot().xAxis().min, 0.0);
        // A drag from the data point (2, 80) to (6, 20) shows that rectangle.
        const QPointF from = g.window->plot().toPixel(2, 80), to = g.window->plot().toPixel(6, 20);
        emit g.surface().mousePressed(Qt::LeftButton, from);
        emit g.surface().mouseMoved(Qt::LeftButton, to);
        emit g.surface().mouseReleased(Qt::LeftButton, to);
        QVERIFY(std::fabs(g.window->plot().xAxis().min - 2) < 1e-6);
        QVERIFY(std::fabs(g.window->plot().yAxis().max - 80) < 1e-6);
    }

    // The points fitted: those of the first ordinate within the range typed
    // or chosen with Shift + drag; the equation in French numbers, heard.
    void fitOverTheRange()
    {
        Graphed g;
        g.choose("Modele", 3); // the exponential
        QVERIFY(g.window->currentFit().ok);
        QCOMPARE(g.window->currentFit().points, std::size_t(21));
        const QString equation = g.find<QLabel>("Equation")->text();
        QVERIFY2(equation.startsWith(QStringLiteral("y = A·e^(−t/τ)\nA = 100")), qPrintable(equation));
        QVERIFY2(equation.contains(QStringLiteral("τ = 2")) && equation.contains(QStringLiteral(" s\n")), qPrintable(equation));
        QVERIFY2(equation.contains(QStringLiteral("t½ = τ·ln 2 = 1,386")), qPrintable(equation));
        QCOMPARE(g.find<QLabel>("R2")->text(), QStringLiteral("R² = 1,0000"));
        QCOMPARE(g.find<QLabel>("R2")->accessibleName(), QStringLiteral("Qualité de l'ajustement"));
        // The curve over the points (drawn after them), through the model's values.
        const std::vector<SurfaceOp>& ops = g.surface().operations();
        qsizetype lastMarks = -1, firstCurve = -1;
        for (qsizetype i = 0; i < qsizetype(ops.size()); ++i) {
            if (ops[std::size_t(i)].kind == SurfaceOp::Points)
                lastMarks = i;
            if (ops[std::size_t(i)].kind == SurfaceOp::Line && ops[std::size_t(i)].colour == GraphPlot::curveColour() &&
                firstCurve < 0 && lastMarks >= 0)
                firstCurve = i;
        }
        QVERIFY(firstCurve > lastMarks);
        const QPointF start = ops[std::size_t(firstCurve)].points.front();
        const QPointF expected = g.window->plot().toPixel(0, 100);
        QVERIFY2(QLineF(start, expected).length() < 1.5, qPrintable(QStringLiteral("%1 %2").arg(start.x()).arg(start.y())));
        g.find<QLineEdit>("DebutAjustement")->setText(QStringLiteral("1"));
        g.find<QLineEdit>("FinAjustement")->setText(QStringLiteral("3,5"));
        QCOMPARE(g.window->currentFit().points, std::size_t(6));
        // A drag in the range mode from t = 5 to t = 8 over the area.
        g.find<QCheckBox>("ChoixDomaine")->click();
        const QPointF from = g.window->plot().toPixel(5, 50), to = g.window->plot().toPixel(8, 50);
        emit g.surface().mousePressed(Qt::LeftButton, from);
        emit g.surface().mouseMoved(Qt::LeftButton, to);
        emit g.surface().mouseReleased(Qt::LeftButton, to);
        QVERIFY(!g.find<QCheckBox>("ChoixDomaine")->isChecked()); // one range, then zoom again
        QCOMPARE(g.find<QLineEdit>("DebutAjustement")->text(), QStringLiteral("5"));
        QCOMPARE(g.find<QLineEdit>("FinAjustement")->text(), QStringLiteral("8"));
        QCOMPARE(g.window->currentFit().points, std::size_t(7));
        // Too few points: refused, said.
        g.find<QLineEdit>("FinAjustement")->setText(QStringLiteral("5,2"));
        QVERIFY(!g.window->currentFit().ok);
        QVERIFY(g.find<QLabel>("Equation")->text().startsWith(QStringLiteral("Ajustement impossible : Il faut au moins")));
        QVERIFY(g.find<QLabel>("R2")->text().isEmpty());
    }

    // The residuals, on demand: one segment per fitted point, from it to the curve.
    void residualsOnDemand()
    {
        Graphed g;
        g.choose("Modele", 2); // affine, over a curve: residuals to see
        g.surface().clearOperations();
        g.find<QCheckBox>("Residus")->click();
        int segments = 0;
        for (const SurfaceOp& op : g.surface().operations())
            segments += op.kind == SurfaceOp::Line && op.colour == GraphPlot::residualColour();
        QCOMPARE(segments, 21);
    }
};

QTEST_MAIN(TestGraph)
#include "tst_graph.moc"
