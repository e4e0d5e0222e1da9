// The decay's graph: opened from the curve's figure menu, it follows a run
// at the window's pace (fired timers), its exponential gives the half-life;
// "Ajouter la mesure" keeps one row per run (half-life set, half-life
// fitted), refused with a reason before a run; a lesson keeps the graph's
// settings and a fresh window opens its graph with them.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/catalogue.h"
#include "matter/decay/decay_window.h"
#include "shell/data/graph_window.h"
#include "shell/core/shared_random.h"
#include "shell/forms/timer.h"
#include "tests/support/lesson.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

using Window = test::WindowFixture<DecayWindow>;

void choose(QComboBox* c, int index)
{
    c->setCurrentIndex(index);
    emit c->activated(index);
}

// A run of `count` nuclei of half-life `halfLife`, through its end.
void run(const Window& f, const QString& halfLife, const QString& count)
{
    f.find<QLineEdit>(QStringLiteral("Text2"))->setText(halfLife);
    f.find<QLineEdit>(QStringLiteral("Text3"))->setText(count);
    f.find<QPushButton>(QStringLiteral("Command2"))->click();
    auto* start = f.find<QPushButton>(QStringLiteral("Command1"));
    start->click();
    while (start->text() == QStringLiteral("stop"))
        f.find<Timer>(QStringLiteral("Timer1"))->fire();
}

GraphWindow* openGraph(const Window& f)
{
    f.find<QAction>(QStringLiteral("tracerdonnees_Picture2"))->trigger();
    return f->findChild<GraphWindow*>(QStringLiteral("Graphique_désintégration_Picture2"));
}

} // namespace

class TestDecayGraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    // Plotted as the run goes: each tick's row at the graph's next poll.
    void followsTheRun()
    {
        Window f(QStringLiteral("désintégration"));
        f.show();
        GraphWindow* g = openGraph(f);
        QVERIFY(g && g->isVisible());
        QCOMPARE(g->findChild<QComboBox*>(QStringLiteral("Abscisse"))->currentText(), QStringLiteral("t (s)"));
        QCOMPARE(g->findChild<QComboBox*>(QStringLiteral("Ordonnee1"))->currentText(), QStringLiteral("N"));
        f.find<QLineEdit>(QStringLiteral("Text3"))->setText(QStringLiteral("1000"));
        f.find<QPushButton>(QStringLiteral("Command2"))->click();
        f.find<QPushButton>(QStringLiteral("Command1"))->click();
        auto* timer = f.find<Timer>(QStringLiteral("Timer1"));
        auto* poll = g->findChild<Timer*>(QStringLiteral("Timer1"));
        for (int i = 0; i < 30; ++i) {
            timer->fire();
            poll->fire();
            QCOMPARE(g->feed().rows(), f->dataTable().series()[0].rowCount());
        }
        QCOMPARE(g->feed().y()[0].back(), f->dataTable().series()[0].number(29, 1));
        QVERIFY(g->heardSummary().startsWith(QStringLiteral("Graphique : 30 points, abscisse t (s) de 0 à ")));
    }

    void runTable()
    {
        Window f(QStringLiteral("désintégration"));
        f.show();
        GraphWindow* g = openGraph(f);
        auto* add = g->findChild<QPushButton*>(QStringLiteral("AjouterMesure"));
        add->click(); // nothing measured yet
        QCOMPARE(f.script.asked.size(), std::size_t(1));
        QVERIFY(f.script.asked[0].text.startsWith(QStringLiteral("La demi-vie ne peut pas encore être ajustée")));
        QCOMPARE(g->runs()->series().rowCount(), std::size_t(0));
        run(f, QStringLiteral("2"), QStringLiteral("5000"));
        add->click();
        run(f, QStringLiteral("4"), QStringLiteral("5000"));
        add->click();
        const DataSeries& rows = g->runs()->series();
        QCOMPARE(rows.rowCount(), std::size_t(2));
        QCOMPARE(rows.number(0, 0), 2.0);
        QCOMPARE(rows.number(1, 0), 4.0);
        // Fitted over the tick's nominal step, the half-life comes out within a few percent.
        QVERIFY2(std::fabs(rows.number(0, 1) - 2) < 0.2, qPrintable(QString::number(rows.number(0, 1))));
        QVERIFY2(std::fabs(rows.number(1, 1) - 4) < 0.4, qPrintable(QString::number(rows.number(1, 1))));
        QVERIFY(g->findChild<QLabel*>(QStringLiteral("Essais"))->text().startsWith(QStringLiteral("Essai 1 : Demi-vie réglée = 2 s ; Demi-vie ajustée = ")));
        // The runs plotted and fitted as a series: the half-life fitted against the one set.
        choose(g->findChild<QComboBox*>(QStringLiteral("Source")), 1);
        QCOMPARE(g->findChild<QComboBox*>(QStringLiteral("Abscisse"))->currentText(), QStringLiteral("Demi-vie réglée (s)"));
        QCOMPARE(g->feed().rows(), std::size_t(2));
        QVERIFY(g->currentFit().ok);
        QCOMPARE(g->currentFit().model, fitting::Model::Linear);
        QVERIFY(std::fabs(g->currentFit().parameters[0].value - 1) < 0.1);
        QVERIFY(g->findChild<QLabel*>(QStringLiteral("Equation"))->text().startsWith(QStringLiteral("Demi-vie ajustée = a·Demi-vie réglée\na = ")));
        // Its table exported as any: the graph's own "Copier les données".
        QCOMPARE(g->shownTable().series()[0].rowCount(), std::size_t(2));
    }

    // 10 000 nuclei of half-life 5 s over 10 s, run after run: the
    // exponential fitted to the decays per step (counts independent from row
    // to row) gives the half-life set within its standard uncertainty as
    // often as a standard uncertainty should (about 68 % of runs: 66 of 100
    // measured), and beyond three of them rarely (1 of 100; the model's
    // first-order chance per step shortens the half-life by about 0.5 %). Fitted to N, whose points share every earlier
    // step's luck, the half-life is closer still, but its stated uncertainty
    // is far too small to be one (said in the figures, not tested as one).
    void halfLifeWithinItsUncertainty()
    {
        Window f(QStringLiteral("désintégration"));
        f.show();
        f.find<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("10"));
        GraphWindow* g = openGraph(f);
        auto* poll = g->findChild<Timer*>(QStringLiteral("Timer1"));
        constexpr int kRuns = 20;
        int within = 0, beyondThree = 0;
        for (int k = 0; k < kRuns; ++k) {
            sharedRandom().reseed(1000 + k);
            run(f, QStringLiteral("5"), QStringLiteral("10000"));
            poll->fire();
            choose(g->findChild<QComboBox*>(QStringLiteral("Ordonnee1")), 4);
            QCOMPARE(g->findChild<QComboBox*>(QStringLiteral("Ordonnee1"))->currentText(), QStringLiteral("ΔN"));
            choose(g->findChild<QComboBox*>(QStringLiteral("Modele")), 3);
            const fitting::Fit& fit = g->currentFit();
            QVERIFY(fit.ok);
            QCOMPARE(fit.model, fitting::Model::Exponential);
            QCOMPARE(fit.points, std::size_t(101));
            const fitting::Parameter half = fit.derived.front();
            const double z = std::fabs(half.value - 5) / half.uncertainty;
            within += z <= 1;
            beyondThree += z > 3;
            if (k == 0)
                qInfo("run %d, decays per step: t½ = %.4f ± %.4f s (set 5 s), R² = %.4f", k, half.value, half.uncertainty, fit.r2);
        }
        qInfo("within 1 σ in %d of %d runs, beyond 3 σ in %d", within, kRuns, beyondThree);
        QVERIFY2(within >= 9 && within <= 18, qPrintable(QString::number(within)));
        QVERIFY2(beyondThree <= 1, qPrintable(QString::number(beyondThree)));
        choose(g->findChild<QComboBox*>(QStringLiteral("Ordonnee1")), 2); // N
        const fitting::Parameter fromN = g->currentFit().derived.front();
        qInfo("count N: t½ = %.4f ± %.4f s", fromN.value, fromN.uncertainty);
        QVERIFY(std::fabs(fromN.value - 5) < 0.1);
    }

    // A lesson keeps the graph's settings: columns, model, range, window.
    void lessonKeepsTheGraph()
    {
        Window teacher(QStringLiteral("désintégration"));
        GraphWindow* g = openGraph(teacher);
        choose(g->findChild<QComboBox*>(QStringLiteral("Ordonnee2")), 3); // the law N0·2^(-t/T)
        choose(g->findChild<QComboBox*>(QStringLiteral("Modele")), 3);
        g->findChild<QLineEdit*>(QStringLiteral("DebutAjustement"))->setText(QStringLiteral("1"));
        g->findChild<QLineEdit*>(QStringLiteral("XMin"))->setText(QStringLiteral("0"));
        g->findChild<QLineEdit*>(QStringLiteral("XMax"))->setText(QStringLiteral("5"));
        const Lesson saved = teacher->lesson();
        Window fresh(QStringLiteral("désintégration"));
        QCOMPARE(fresh->applyLesson(test::throughFile(saved)), QString());
        auto* made = fresh->findChild<GraphWindow*>(QStringLiteral("Graphique_désintégration_Picture2"));
        QVERIFY(made);
        QCOMPARE(made->findChild<QComboBox*>(QStringLiteral("Ordonnee2"))->currentText(), QStringLiteral("N0·2^(-t/T)"));
        QCOMPARE(made->findChild<QComboBox*>(QStringLiteral("Modele"))->currentIndex(), 3);
        QCOMPARE(made->findChild<QLineEdit*>(QStringLiteral("DebutAjustement"))->text(), QStringLiteral("1"));
        QCOMPARE(made->plot().xAxis().max, 5.0);
        QCOMPARE(fresh->lesson(), saved);
        // A graph window the activity does not have refuses the lesson.
        Lesson wrong = saved;
        for (LessonWindow& w : wrong.windows)
            if (w.window.startsWith(QStringLiteral("Graphique_")))
                w.window = QStringLiteral("Graphique_autre");
        Window other(QStringLiteral("désintégration"));
        QVERIFY(!other->applyLesson(test::throughFile(wrong)).isEmpty());
    }
};

QTEST_MAIN(TestDecayGraph)
#include "tst_decay_graph.moc"
