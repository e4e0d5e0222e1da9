/*
 * Joins the reaction model to its window: the controls write into one shared state, the model
 * computes a whole pass from it, and a timer replays that pass step by step on the bars, the
 * curves and the particle picture. The constructor builds and connects the parts, then load()
 * fills the state and brings the widgets into line with it. After that, the handlers rely on which
 * buttons are enabled: setRunning() locks the inputs during a run, and moving a level or clearing
 * the curves withdraws ARRETER.
 */
#include "matter/reaction/reaction_window.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "matter/reaction/curve_plot.h"
#include "matter/reaction/level_bars.h"
#include "matter/reaction/parameter_rows.h"
#include "matter/reaction/particle_view.h"
#include "shell/builder/form_builder.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/fonts.h"
#include "shell/forms/timer.h"
#include "shell/windows/help_window.h"

namespace soravel {

using namespace reaction;

namespace {

// This caption is also compared with the pause button's text to tell whether the next press pauses
// or resumes.
const QString kPause = QStringLiteral("PAUSE");
const QString kResume = QStringLiteral("REDEMARRER");
const QString kInitialState = QStringLiteral("Etat initial");
const QString kIntermediateState = QStringLiteral("Etat intermédiaire");

} // namespace

ReactionWindow::ReactionWindow(const ActivityInfo& info, QWidget* parent) : ActivityWindow(info, parent)
{
    FormBuilder b(form());
    buildDecoration(b);
    m_particles = new ParticleView(b, this);
    m_plot = new CurvePlot(b, this);
    connect(m_plot->surface(), &Surface::paintRequested, m_plot, &CurvePlot::drawAxes);
    connect(m_plot, &CurvePlot::boxClicked, this, &ReactionWindow::replotCurves);
    DataActions::add(FigureActions::addContextMenu(m_plot->surface()), [this] { return dataTable(); });
    m_bars = new LevelBars(b, info.designTwips.height(), this);
    // levelChanged() uses the stop and pause buttons, so no bar may change between this connection
    // and buildButtons().
    connect(m_bars, &LevelBars::levelChanged, this, &ReactionWindow::levelChanged);
    m_rows = new ParameterRows(b, m_state, this);
    buildButtons(b);
    buildMenus();

    m_timer = new Timer(this);
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setEnabled(false);
    connect(m_timer, &Timer::tick, this, &ReactionWindow::step);
    connect(m_rows, &ParameterRows::collisionsChanged, this,
            [this] { m_timer->setInterval(timerInterval(m_state.nombrechocs)); });
}

// Gives one series per stored simulation, oldest first. After 12 simulations only the newest ten
// remain, so the series are numbered 3 to 12.
DataTable ReactionWindow::dataTable() const
{
    DataTable table;
    if (m_state.nombresimulations == 0) // nothing simulated: one empty series says so
        table.add(DataSeries(QStringLiteral("Simulation"), {{QStringLiteral("Pas")}, {QStringLiteral("A")},
                                                              {QStringLiteral("B")}, {QStringLiteral("C")},
                                                              {QStringLiteral("D")}}));
    for (int n = firstStoredSimulation(m_state); n <= m_state.nombresimulations; ++n) {
        DataSeries s(QStringLiteral("Simulation %1").arg(n),
                     {{QStringLiteral("Pas")}, {QStringLiteral("A")}, {QStringLiteral("B")}, {QStringLiteral("C")},
                      {QStringLiteral("D")}});
        const Curves& c = simulation(m_state, n);
        // Step 0, the initial numbers, is included, so a first pass shown up to step 400 gives 401
        // rows. Steps already computed but not yet shown are left out.
        for (int step = 0; step <= replotSteps(m_state, n); ++step)
            s.append({double(step), c[A][size_t(step)], c[B][size_t(step)], c[C][size_t(step)], c[D][size_t(step)]});
        table.add(std::move(s));
    }
    return table;
}

void ReactionWindow::buildDecoration(FormBuilder& b)
{
    b.rule(QStringLiteral("Line1"), {0, 4995, 15240, 15});
    b.rule(QStringLiteral("Line2"), {3600, 4995, 15, 3105});
    b.rule(QStringLiteral("Line3"), {6240, 4995, 15, 3105});
    b.rule(QStringLiteral("Line4"), {0, 8100, 15240, 15});
    b.rule(QStringLiteral("Line5"), {8700, 8100, 15, 2235});

    const QString equation = QStringLiteral("A+B = C+D");
    const Look big = sans(24, true);
    // The text is measured in its own font and the frame is derived from that size: 180 twips
    // wider on either side and 120 above and below, hence a top left corner at 10020, 8520.
    const QSizeF size = autoSizeTwips(equation, fontOf(big));
    const QRectF text(QPointF(10200, 8640), size);
    b.shape(QStringLiteral("Shape2"), ShapeControl::Rectangle, QColor(0, 0, 0), Qt::transparent,
            text.adjusted(-180, -120, 180, 120))
        ->setBorderWidth(1);
    b.label({QStringLiteral("Label7"), equation, text, big});
}

void ReactionWindow::buildButtons(FormBuilder& b)
{
    const Look bold = sans(9.75, true);
    m_simulateButton = b.orangeButton({QStringLiteral("simuboutton"), QStringLiteral("SIMULATION "),
                                       {7920, 6240, 2535, 375}, bold});
    // Its caption says what the next press does; its name stays what it is.
    m_pauseButton = b.button({QStringLiteral("pausebouton"), kPause, {8400, 6840, 1335, 375}, bold,
                              QStringLiteral("Pause ou reprise de la simulation")});
    m_stopButton = b.button({QStringLiteral("arreterbouton"), QStringLiteral("ARRETER"), {11520, 6480, 1815, 375}, bold});
    m_clearButton = b.button({QStringLiteral("effacerbouton"), QStringLiteral("EFFACER"), {12720, 5160, 1575, 375}, bold});
    // Nothing can be paused, stopped or cleared before a first simulation; setRunning() enables
    // these buttons later.
    m_pauseButton->setEnabled(false);
    m_stopButton->setEnabled(false);
    m_clearButton->setEnabled(false);
    connect(m_simulateButton, &QPushButton::clicked, this, &ReactionWindow::simulate);
    connect(m_pauseButton, &QPushButton::clicked, this, &ReactionWindow::pauseOrResume);
    connect(m_stopButton, &QPushButton::clicked, this, &ReactionWindow::stopSimulation);
    connect(m_clearButton, &QPushButton::clicked, this, &ReactionWindow::clearCurves);
    setDefaultButton(m_simulateButton);
}

void ReactionWindow::buildMenus()
{
    quitAction()->setObjectName(QStringLiteral("Quitte"));
    // The help window comes later: the entry is there, connected to nothing yet.
    QAction* help = menuBar()->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("aide"));
    connectHelp(help, this, m_help, QStringLiteral("Aideequlibrechimique"));
}

void ReactionWindow::load()
{
    // Qualified because the member load() hides the model's function of the same name. The state
    // must be filled first, as the lines below read it.
    reaction::load(m_state);
    for (int k = A; k <= D; ++k) {
        // From the definition's 50 to the bottom: raises the bar's change.
        m_bars->scrollBar(k)->setValue(scrollFromLevel(m_state.niveauinitial[size_t(k)]));
        m_bars->setInitial(k, m_state.niveauinitial[size_t(k)]);
        m_bars->setCurrent(k, m_state.niveauinitial[size_t(k)]);
    }
    m_rows->showValues();
    m_plot->readScale();
    m_particles->readScale();
    m_timer->setInterval(timerInterval(m_state.nombrechocs));
}

// Puts the window back to an initial state. ARRETER stays enabled after a stop, so it is disabled
// here: a press would replace the new levels' picture with the end of the last pass.
void ReactionWindow::levelChanged(int k, int value)
{
    m_bars->setHeading(kInitialState);
    m_stopButton->setEnabled(false);
    m_pauseButton->setEnabled(false);
    // One scroll unit is 5 entities counted down from 500, so value 30 sets 350. This also writes
    // step 0 of the pass, which the picture drawn below reads.
    setInitial(m_state, k, levelFromScroll(value));
    m_bars->setInitial(k, m_state.niveauinitial[size_t(k)]);
    showInitialLevels();
    m_particles->draw(m_state, 0);
}

void ReactionWindow::showInitialLevels()
{
    for (int k = A; k <= D; ++k)
        m_bars->setCurrent(k, m_state.niveauinitial[size_t(k)]);
}

// Switches the whole window between running and stopped. The inputs are locked together because
// later passes are computed while the timer runs and must use the same parameters as the first.
void ReactionWindow::setRunning(bool running)
{
    m_bars->setScrollBarsEnabled(!running);
    m_rows->setEnabled(!running);
    m_simulateButton->setEnabled(!running);
    m_clearButton->setEnabled(!running);
    // Enabled in both directions, so ARRETER is still available after a stop, until a level moves
    // or the curves are cleared.
    m_stopButton->setEnabled(true);
    m_pauseButton->setEnabled(running);
    // A run may be stopped while paused, with the button reading REDEMARRER. Without this reset,
    // the first press in the next run would be taken for a resume.
    m_pauseButton->setText(kPause);
    m_timer->setEnabled(running);
}

void ReactionWindow::simulate()
{
    // The first 1000 steps are computed here, before setRunning() starts the timer, so the first
    // tick already has a pass to show.
    startSimulation(m_state);
    m_bars->setHeading(kIntermediateState);
    showInitialLevels();
    setRunning(true);
}

// Touches only the caption and the timer, not setRunning(), so the inputs stay locked during a
// pause.
void ReactionWindow::pauseOrResume()
{
    const bool pause = m_pauseButton->text() == kPause;
    m_pauseButton->setText(pause ? kResume : kPause);
    m_timer->setEnabled(!pause);
}

void ReactionWindow::stopSimulation()
{
    // Must be read before stop(), which moves the state to the end of the pass.
    const bool firstPass = !m_state.courbeterminee;
    reaction::stop(m_state);
    m_plot->plotCurrent(m_state);
    // Stopped at step 400 of the first pass, the bars jump to step 1000, in line with the
    // completed curves. In a later pass they keep the last step shown.
    if (firstPass) {
        const Curves& curves = simulation(m_state, m_state.nombresimulations);
        for (int k = A; k <= D; ++k)
            m_bars->setCurrent(k, curves[size_t(k)][kSteps]);
    }
    m_particles->draw(m_state, kSteps);
    setRunning(false);
}

void ReactionWindow::clearCurves()
{
    // With the history emptied there is no current simulation, and stopSimulation() needs one to
    // look up its curves.
    m_stopButton->setEnabled(false);
    m_plot->clear();
    clearHistory(m_state);
    showInitialLevels();
}

// Redraws from the stored curves, so unticking a box removes that species' points. During a first
// pass only the steps shown so far return, and the next ticks add the rest.
void ReactionWindow::replotCurves()
{
    if (m_state.nombresimulations == 0)
        return;
    m_plot->replot(m_state);
}

void ReactionWindow::step()
{
    const TickOutcome t = advance(m_state);
    // A tick that computes the next pass has no step to show, so the display keeps the previous
    // one.
    if (!t.shown)
        return;
    if (t.plot)
        m_plot->plotStep(m_state, t.step);
    // Read from the pass being replayed, not from the stored curves, which keep the first pass
    // only.
    for (int k = A; k <= D; ++k)
        m_bars->setCurrent(k, m_state.evolution[size_t(k)][size_t(t.step)]);
    // Drawn every 8 ticks while the bars move at each step shown: at 20 collisions and 43 ms a
    // tick, about every 344 ms.
    if (t.picture)
        m_particles->draw(m_state, t.step);
}

} // namespace soravel
