/*
 * Runs the animated sum of two waves on a string and the controls that steer it. The settings sit
 * in one parameter struct, which the control methods change and each timer tick reads again, so a
 * new shape or period shows from the next step on. The step asks the model for displacements in
 * metres, converts them to pixels for the view and records the same figures for the data table.
 * Both vibrators share one clock, and the string returns to rest at time zero once neither is on.
 */
#include "waves/superposition/superposition_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "shell/builder/form_builder.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/number_format.h"
#include "shell/forms/timer.h"
#include "waves/superposition/superposition_view.h"

namespace soravel {

using namespace waves;

namespace {

// These captions also hold state: pressVibrator() and pause() compare a button's text with them to
// decide which way to switch, so a button must show one of these exact strings.
const QString kVibrate = QStringLiteral("Faire vibrer");
const QString kStop = QStringLiteral("Arrêter les vibrations");
const QString kPause = QStringLiteral("Pause");
const QString kRestart = QStringLiteral("Redémarrer");

// The speed slider's position read as a tick interval: 200 ms at 1 down to 20 ms at 10.
int tickInterval(int position) { return (10 - position + 1) * 20; }

} // namespace

SuperpositionWindow::SuperpositionWindow(QWidget* parent)
    : SuiteWindow(QStringLiteral("Ondeprogressive3"), QStringLiteral("Superposition de deux ondes"),
                  QSizeF(15240, 10530), parent)
{
    FormBuilder b(form());
    m_view = new SuperpositionView(b, this);
    // Handing over a function instead of a table means the marks are read when it is called, not
    // as they stood at construction.
    DataActions::add(FigureActions::addContextMenu(m_view->surface()), [this] { return dataTable(); });
    buildButtons(b);
    buildSettings(b);
    buildPairs(b);
    buildSpeedAndConstants(b);
    // Quitting hides the window (no question asked); its state and its timer live on.
    m_quit = menuBar()->addAction(QStringLiteral("&Quitter"));
    m_quit->setObjectName(QStringLiteral("Quitte"));
    connect(m_quit, &QAction::triggered, this, &SuiteWindow::hideToOpener);

    m_timer = new Timer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setEnabled(false);
    connect(m_timer, &Timer::tick, this, &SuperpositionWindow::step);
}

// Puts settings and sliders at their defaults, then derives the pixel geometry. placeAtRest()
// comes last because it needs the origin, scale, spacing, rest line and thickness.
void SuperpositionWindow::load()
{
    m_p = SuperpositionParameters{};
    m_p.nbmarques = 80;
    m_marksSlider->setValue(80);
    m_epaisseur = 2;
    m_espacement = waves::spacing(m_p.nbmarques);
    const double W = m_view->width();
    m_origine = W / 22;
    m_speedSlider->setValue(5);
    m_timer->setInterval(tickInterval(5));
    // One grid cell, W / 22 pixels, is L / 20 of the string.
    m_view->legend()->setCaption(numberQText(100 * kCorde / 20) + QStringLiteral(" cm"));
    // Slider positions are scaled values: 1 s stands at 20, a damping of 4 at 10, and 0.25 m at
    // 25.
    m_p.periode = 5.0f / 5;
    m_periodSlider->setValue(100 / 5);
    showPeriod();
    m_p.coefamortissement = 20.0f / 5;
    m_dampingSlider->setValue(50 / 5);
    m_p.amplitude = 0.5f / 2;
    m_amplitudeSlider->setValue(50 / 2);
    showAmplitude();
    m_thicknessSlider->setValue(m_epaisseur);
    m_fin = W - m_origine;
    m_milieu = m_view->height() / 2;
    // With W = 550 px, the origin is 25 and the end 525, so 5 m cover 500 px: 100 px per metre,
    // and a 25 px grid cell is 25 cm.
    m_echelle = (m_fin - m_origine) / kCorde;
    for (int i = 0; i < SuperpositionView::kMaxMarks; ++i) {
        SceneLine* m = m_view->mark(i);
        m->colour = Qt::black;
        m->visible = i < m_p.nbmarques;
    }
    m_e.compute(m_p.coefamortissement, m_p.nbmarques);
    placeAtRest();
}

void SuperpositionWindow::placeAtRest()
{
    const double h = m_epaisseur;
    // Hidden marks are placed too, but only the visible ones enter the data table.
    for (int i = 0; i < SuperpositionView::kMaxMarks; ++i)
        m_view->placeMark(i, m_origine + m_echelle * i * m_espacement, m_milieu - h / 2, h);
    m_stringData.clear();
    for (int i = 0; i < m_p.nbmarques; ++i)
        m_stringData.append({i * m_espacement, 0, 0, 0});
    // The rods end on mark centres, so the marks must be placed first.
    m_view->attachVibrators(m_p.nbmarques);
    m_view->surface()->sceneChanged();
}

// Draws the string at the current time and only then advances it, so the first tick after a reset
// shows t = 0.
void SuperpositionWindow::step()
{
    const double h = m_epaisseur;
    const double T = m_p.transversal;
    m_stringData.clear();
    for (int i = 0; i < m_p.nbmarques; ++i) {
        const double u = displacement(m_p, m_e, i, m_temps);
        // Each wave alone, as the model sums them (the second one signed by
        // the phase and held in single precision).
        SuperpositionParameters alone = m_p;
        alone.vibreur2 = 0;
        const double u1 = displacement(alone, m_e, i, m_temps);
        // Copied afresh to bring back vibrator 2's own setting, cleared for u1.
        alone = m_p;
        alone.vibreur1 = 0;
        const double u2 = displacement(alone, m_e, i, m_temps);
        m_stringData.append({i * m_espacement, u1, u2, u});
        // Pixel y grows downwards, hence the minus sign. With T = 1 a displacement of 0.25 m at
        // 100 px per metre lifts the mark 25 px; with T = 0 it shifts X by that much instead.
        const double Y = m_milieu - m_echelle * T * u - h / 2;
        const double X = m_origine + m_echelle * ((1 - T) * u + i * m_espacement);
        m_view->placeMark(i, X, Y, h);
    }
    m_view->attachVibrators(m_p.nbmarques);
    m_view->surface()->sceneChanged();
    m_temps += kTick;
}

void SuperpositionWindow::reset()
{
    m_timer->setEnabled(false);
    m_temps = 0;
    placeAtRest();
    for (QPushButton* button : m_vibratorButtons)
        button->setText(kVibrate);
    m_p.vibreur1 = m_p.vibreur2 = 0;
    m_pauseButton->setText(kPause);
}

// Stopping one of two running vibrators leaves the clock going; stopping the last one resets
// everything.
void SuperpositionWindow::pressVibrator(int k)
{
    QPushButton* button = m_vibratorButtons[size_t(k)];
    const bool on = button->text() == kVibrate;
    button->setText(on ? kStop : kVibrate);
    (k == 0 ? m_p.vibreur1 : m_p.vibreur2) = on ? 1 : 0;
    if (!m_p.vibreur1 && !m_p.vibreur2)
        reset();
    else
        m_timer->setEnabled(true); // also resumes a pause; its button keeps reading "Redémarrer"
}

void SuperpositionWindow::startBoth()
{
    // Must come before the flags are set, since reset() clears them.
    reset();
    m_p.vibreur1 = m_p.vibreur2 = 1;
    m_timer->setEnabled(true);
    for (QPushButton* button : m_vibratorButtons)
        button->setText(kStop);
}

void SuperpositionWindow::pause()
{
    if (!m_p.vibreur1 && !m_p.vibreur2)
        return;
    const bool pausing = m_pauseButton->text() == kPause;
    m_pauseButton->setText(pausing ? kRestart : kPause);
    m_timer->setEnabled(!pausing);
}

void SuperpositionWindow::setShape(int forme)
{
    m_p.forme = forme;
    m_periodLabel->setText(forme == 1 ? QStringLiteral("Période des oscillations:")
                                      : QStringLiteral("Durée de la perturbation:"));
}

void SuperpositionWindow::showPeriod() { m_periodText->setText(roundedText(m_p.periode, 2) + QStringLiteral(" s")); }

void SuperpositionWindow::showAmplitude()
{
    m_amplitudeText->setText(roundedText(m_p.amplitude, 2) + QStringLiteral(" m"));
}

// Needs n from 2 to 101: the spacing divides by n - 1, and the mark array ends at 101. For n = 80
// the step is 5/79, about 0.063 m, which puts mark 79 at the right end.
void SuperpositionWindow::setMarks(int n)
{
    m_p.nbmarques = n;
    m_espacement = waves::spacing(n);
    // Every mark at rest with the new spacing; the vibrators' rods stay where they are.
    const double h = m_epaisseur;
    for (int i = 0; i < SuperpositionView::kMaxMarks; ++i) {
        m_view->placeMark(i, m_origine + m_echelle * i * m_espacement, m_milieu - h / 2, h);
        m_view->mark(i)->visible = i < n;
    }
    // The attenuation factors depend on the number of marks, so they are recomputed with it.
    m_e.compute(m_p.coefamortissement, n);
    m_view->surface()->sceneChanged();
}

// A paused string counts as running here, because its vibrators are still on.
void SuperpositionWindow::setThickness(int h)
{
    m_epaisseur = h;
    // A running string takes the new length at its next tick.
    if (!m_p.vibreur1 && !m_p.vibreur2)
        placeAtRest();
}

} // namespace soravel
