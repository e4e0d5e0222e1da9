/*
 * Lays out the decay form and connects its controls to the decay model held in m_state. load()
 * fills the state and the boxes; validate() takes the boxes into the state, scatters the nuclei
 * and redraws; startOrStop() then switches the timer, whose ticks reach step(). Each step advances
 * the state, adds a row to m_record, plots one point and recolours the nuclei that decayed.
 * fullRedraw() draws axes and nuclei from the state, and leaves both surfaces with the pens step()
 * draws with.
 */
#include "matter/decay/decay_window.h"

#include <QLabel>
#include <cmath>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "shell/builder/form_builder.h"
#include "shell/core/shared_random.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/forms/accessible_controls.h"
#include "shell/forms/fonts.h"
#include "shell/forms/number_format.h"
#include "shell/forms/timer.h"

namespace soravel {

namespace {

// --- Constants of the window -------------------------------------------------
const QString kStart = QStringLiteral("démarrer");
// Doubles as the mark of a run in progress: isRunning() compares the button's caption with it, and
// a demonstration in activity.cpp waits on the same word, so all must change together.
const QString kStop = QStringLiteral("stop");
const QString kWarningTitle = QStringLiteral("Avertissement");
const QString kBadNumber =
    QStringLiteral("Nombre initial de noyaux incorrect. Choisissez un nombre compris entre 1 et 100000.");
const QString kBadDuration = QStringLiteral("Durée d'observation inférieure ou égale à zéro");
const QString kBadHalfLife = QStringLiteral("Demi-vie du noyau inférieure à zéro");
// The timer's interval is at most 65535 ms, so a step at most 65.535 s.
const QString kDurationTooLong = QStringLiteral("Durée d'observation supérieure à 6553.5 s");
// Used for the dots and for the legend's circles alike, so the legend stays true if a colour
// changes.
const QColor kRadioactive(255, 0, 0);
const QColor kStable(0, 255, 0);
const QColor kAxes(0, 0, 0);
const QColor kGrid(200, 200, 200);
const QColor kCurve(255, 0, 0);
constexpr int kCurveWidth = 3;       // px, the curve's points
constexpr int kLargeDots = 9;        // px, up to 1000 nuclei
constexpr int kSmallDots = 3;        // px, above 1000 nuclei
constexpr int kDenseThreshold = 1000;

// Keeps the whole reading rather than a bare number, because validate() also needs to know whether
// the typed value fits a double.
NumberReading reading(const QLineEdit* box) { return numberReading(box->text().toStdString()); }

} // namespace

// Makes the controls and leaves the state to load(), which measures the surfaces and axis labels
// created here.
DecayWindow::DecayWindow(const ActivityInfo& info, QWidget* parent) : ActivityWindow(info, parent)
{
    buildControls();
}

void DecayWindow::buildControls()
{
    quitAction()->setObjectName(QStringLiteral("Quitte"));
    QAction* help = menuBar()->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("Aide")); // no help document for this activity

    FormBuilder b(form());
    const Look twelve = sans(12);
    Look centred = twelve;
    centred.align = Qt::AlignCenter;
    Look centredBold = centred;
    centredBold.bold = true;
    // Two lines in a box of its own; the substituted face runs ~1 % wider than
    // the design's, so its letters are set 2 % tighter to keep the design's wrap.
    Look twoLines = twelve;
    twoLines.wrap = true;
    // Each of these captions serves both the label and the box beside it.
    const QString duration = QStringLiteral("Durée d'observation:");
    const QString halfLife = QStringLiteral("Demi-vie du noyau:");
    const QString number = QStringLiteral("Nombre initial de noyaux       (100000 maximum) :");
    const QString left = QStringLiteral("Nombre de noyaux radioactifs restants:");

    // Each caption and unit is tied to the box it labels.
    QLabel* durationLabel = b.label({QStringLiteral("Label1"), duration, {240, 240, 0, 0}, twelve});
    m_durationBox = b.textBox({QStringLiteral("Text1"), duration, {2520, 120, 975, 450}, centred});
    durationLabel->setBuddy(m_durationBox);
    // The two units both show "s"; the longer text says which quantity each one belongs to.
    b.label({QStringLiteral("Label3(0)"), QStringLiteral("s"), {3600, 240, 0, 0}, twelve,
             QStringLiteral("s (durée d'observation)")})
        ->setBuddy(m_durationBox);
    QLabel* halfLifeLabel = b.label({QStringLiteral("Label2"), halfLife, {4080, 240, 0, 0}, twelve});
    m_halfLifeBox = b.textBox({QStringLiteral("Text2"), halfLife, {6120, 120, 1095, 450}, centred});
    halfLifeLabel->setBuddy(m_halfLifeBox);
    b.label({QStringLiteral("Label3(1)"), QStringLiteral("s"), {7320, 240, 0, 0}, twelve,
             QStringLiteral("s (demi-vie)")})
        ->setBuddy(m_halfLifeBox);
    QLabel* numberLabel = b.label({QStringLiteral("Label5"), number, {8160, 120, 2625, 540}, twoLines});
    QFont tighter = numberLabel->font();
    tighter.setLetterSpacing(QFont::PercentageSpacing, 98);
    numberLabel->setFont(tighter);
    // simplified() reduces the run of blanks in the caption to one, giving "Nombre initial de
    // noyaux (100000 maximum) :".
    m_countBox = b.textBox({QStringLiteral("Text3"), number.simplified(), {10800, 120, 1095, 450}, centred});
    numberLabel->setBuddy(m_countBox);
    m_validationButton = b.button({QStringLiteral("Command2"), QStringLiteral("VALIDATION"), {12600, 240, 1215, 375}});
    connect(m_validationButton, &QPushButton::clicked, this, &DecayWindow::validate);
    // The default button follows the next useful action: VALIDATION until validate() accepts the
    // values, then the start button, and VALIDATION again after a refusal or the end of a run.
    setDefaultButton(m_validationButton);

    b.rule(QStringLiteral("Line1(1)"), {0, 0, 15120, 15});
    b.rule(QStringLiteral("Line1(0)"), {0, 720, 15120, 15});
    b.rule(QStringLiteral("Line2"), {120, 7200, 6960, 15});
    b.rule(QStringLiteral("Line3"), {7080, 7200, 15, 3480});

    m_nucleiSurface = b.surface({QStringLiteral("Picture1"), QStringLiteral("Noyaux"), {120, 840, 6975, 5775}});
    m_curveSurface = b.surface({QStringLiteral("Picture2"), QStringLiteral("Courbe des noyaux radioactifs restants"),
                                {7320, 840, 7695, 7935}});
    m_nucleiSurface->cls();
    m_curveSurface->cls();
    connect(m_nucleiSurface, &Surface::paintRequested, this, &DecayWindow::fullRedraw);
    // graphPlan() is evaluated once, here, before load() has run. That is enough because its
    // closures read m_record and m_state at the time they are called.
    DataActions::add(FigureActions::addContextMenu(m_curveSurface), [this] { return dataTable(); }, graphPlan());
    // Must come after the curve surface is made, since the labels are added to it.
    buildAxisLabels();

    b.shape(QStringLiteral("Shape1(0)"), ShapeControl::Circle, kRadioactive, kRadioactive, {1680, 6840, 255, 255});
    b.label({QStringLiteral("Label7(0)"), QStringLiteral("Noyau radioactif"), {2160, 6840, 0, 0}});
    b.shape(QStringLiteral("Shape1(1)"), ShapeControl::Circle, kStable, kStable, {3960, 6840, 255, 255});
    b.label({QStringLiteral("Label7(1)"), QStringLiteral("Noyau stable"), {4440, 6840, 0, 0}});
    b.picture({QStringLiteral("Picture3"), QStringLiteral("Illustration : un noyau se désintègre"),
               {2040, 7320, 204 * 15, 185 * 15}},
              QStringLiteral(":/matter/decay/decay_illustration.svg"));

    QLabel* leftLabel = b.label({QStringLiteral("Label4"), left, {7680, 9000, 0, 0}, twelve});
    m_remainingBox = b.textBox({QStringLiteral("Text4"), left, {12000, 8880, 1455, 450}, centredBold});
    leftLabel->setBuddy(m_remainingBox);
    m_remainingBox->setReadOnly(true); // shows N; never read

    // Its caption says what the next press does; its name stays what it is.
    m_startButton = b.button({QStringLiteral("Command1"), kStart, {10440, 9480, 1815, 495}, sans(12, true),
                              QStringLiteral("Démarrer ou arrêter l'observation")});
    connect(m_startButton, &QPushButton::clicked, this, &DecayWindow::startOrStop);

    m_stepTimer = new Timer(this);
    m_stepTimer->setObjectName(QStringLiteral("Timer1"));
    // A timer is enabled from its making, so it is switched off here; otherwise ticks would reach
    // step() before anyone pressed start.
    m_stepTimer->setEnabled(false);
    connect(m_stepTimer, &Timer::tick, this, &DecayWindow::step);
}

void DecayWindow::buildAxisLabels()
{
    m_ordonnee = m_curveSurface->addLabel(QStringLiteral("Nombre de noyaux radioactifs restants"));
    m_ordonnee->setObjectName(QStringLiteral("ordonneelabel"));
    m_ordonnee->setDesignFont(sansSerif(9.75, true));
    m_abscisse = m_curveSurface->addLabel(QStringLiteral("t (s)"));
    m_abscisse->setObjectName(QStringLiteral("abscisselabel"));
    m_abscisse->setDesignFont(sansSerif(9.75, true));
    // Eleven graduations per axis, numbered 0 to 10, because fullRedraw() marks the origin and ten
    // tenths of each range.
    for (int i = 0; i <= 10; ++i) {
        for (auto* arr : {&m_timeTicks, &m_countTicks}) {
            SceneLabel* l = m_curveSurface->addLabel(QString());
            l->setObjectName(QStringLiteral("%1(%2)").arg(arr == &m_timeTicks ? "etiquettex" : "etiquettey").arg(i));
            l->setAlignment(Qt::AlignCenter);
            // Heard as what it graduates and the figure shown, read when
            // asked: "Graduation des temps : 2 s", "Graduation des noyaux : 500".
            if (arr == &m_timeTicks) {
                l->setAccessibleName(QStringLiteral("Graduation des temps"));
                l->setProperty(kHeardUnit, QStringLiteral("s"));
            } else {
                l->setAccessibleName(QStringLiteral("Graduation des noyaux"));
            }
            l->hide(); // until the first full redraw
            (*arr)[size_t(i)] = l;
        }
    }
}

void DecayWindow::load()
{
    m_countTicks[0]->setCaption(numberQText(10)); // sizes x0 below: N0 at load
    m_timeTicks[0]->setCaption(numberQText(0));
    // Measured after the captions are set, as the size depends on the text. The width of the count
    // label and the height of the time label are handed to decay::load() along with the surface
    // sizes.
    const QSizeF y0Label = m_countTicks[0]->designSize();
    const QSizeF x0Label = m_timeTicks[0]->designSize();
    decay::load(m_state, m_curveSurface->scaleWidth(), m_curveSurface->scaleHeight(), y0Label.width(), x0Label.height(),
                m_nucleiSurface->scaleWidth(), m_nucleiSurface->scaleHeight(), sharedRandom());
    m_durationBox->setText(numberQText(m_state.dureeobservation));
    m_halfLifeBox->setText(numberQText(m_state.demivie));
    m_countBox->setText(numberQText(m_state.nombrenoyaux));
    showCount();
    m_stepTimer->setInterval(decay::timerInterval(m_state.dureeobservation, m_state.nombrepas));
    // A starting width; validate() chooses again from the count it accepts.
    m_nucleiSurface->setDrawWidth(kLargeDots);
}

// The caption is the record of whether a run is on, so it must be changed along with the timer, as
// startOrStop() and stopRun() do.
bool DecayWindow::isRunning() const { return m_startButton->text() == kStop; }

void DecayWindow::showCount() { m_remainingBox->setText(numberQText(m_state.nombrenoyaux)); }

void DecayWindow::stopRun()
{
    m_startButton->setText(kStart);
    m_stepTimer->setEnabled(false);
}

// Hands the typed values to the model, then either reports a refusal or shows the values taken and
// starts from a fresh scatter. Accepting values does not stop a run in progress: the timer stays
// enabled with its new interval, and the next tick writes to the cleared record.
void DecayWindow::validate()
{
    const decay::Check c =
        // A number too large for a double is never taken for 0: an observation
        // time or a count that large is refused as too large (with the sign
        // typed), a half-life that large keeps the one in force.
        decay::validate(m_state, reading(m_durationBox).valueOrLimit(),
                        reading(m_halfLifeBox).fits ? reading(m_halfLifeBox).value : m_state.demivie,
                        reading(m_countBox).valueOrLimit(),
                        m_curveSurface->scaleWidth(), m_nucleiSurface->scaleWidth(), m_nucleiSurface->scaleHeight(), sharedRandom());
    if (c != decay::Check::Ok) {
        // A run never goes on with refused values: it stops before the box shows.
        if (isRunning())
            stopRun();
        setDefaultButton(m_validationButton);
        // Any result not named here falls through to the "too long" message, so a new kind of
        // refusal needs its own branch.
        const QString message = c == decay::Check::BadInitialNumber ? kBadNumber
                              : c == decay::Check::BadDuration      ? kBadDuration
                              : c == decay::Check::BadHalfLife      ? kBadHalfLife
                                                                    : kDurationTooLong;
        ask(message, Buttons::Ok, kWarningTitle);
        // Leaves before the boxes are rewritten, so the refused text stays there to be corrected.
        return;
    }
    // Writing back the values taken also matters to lessonState(), which counts the boxes as
    // validated when their text equals the state's numbers as numberQText() formats them.
    m_durationBox->setText(numberQText(m_state.dureeobservation));
    m_halfLifeBox->setText(numberQText(m_state.demivie));
    m_countBox->setText(numberQText(m_state.nombrenoyaux));
    showCount();
    // 1000 nuclei still get 9 px dots, 1001 get 3 px. This is set before fullRedraw(), which draws
    // the nuclei without choosing a width.
    m_nucleiSurface->setDrawWidth(m_state.nombrenoyaux > kDenseThreshold ? kSmallDots : kLargeDots);
    m_stepTimer->setInterval(decay::timerInterval(m_state.dureeobservation, m_state.nombrepas));
    m_record.clear(); // nuclei scattered afresh: a new run
    fullRedraw();
    setDefaultButton(m_startButton);
}

void DecayWindow::startOrStop()
{
    if (!isRunning()) {
        // Returning before the caption changes keeps isRunning() false, so a press without
        // validated parameters leaves no trace.
        if (!m_state.parametresvalides)
            return;
        m_startButton->setText(kStop);
        m_stepTimer->setEnabled(true);
    } else {
        stopRun(); // t, N and the nuclei are kept: "démarrer" resumes
    }
}

void DecayWindow::step()
{
    // The point the curve plots: the count before this step's decays. A run
    // that starts again from t = 0 is a new series.
    const decay::DecayState& s = m_state;
    // A run resumed after a stop has a time above zero and goes on adding to the same rows.
    if (s.tempsecoule == 0)
        m_record.clear();
    // The theoretical count N0 x 2^(-t / half-life): 1000 nuclei with a half-life of 2 s give 250
    // at t = 4 s. A half-life of zero would divide by zero, so it is handled apart: all the nuclei
    // at t = 0, none afterwards.
    const double expected = s.demivie > 0 ? s.nombreinitial * std::exp2(-s.tempsecoule / s.demivie)
                          : s.tempsecoule > 0 ? 0.0 : s.nombreinitial;
    // Copied before the tick, because s refers to m_state itself and would show the new time and
    // count afterwards.
    const double t = s.tempsecoule, before = s.nombrenoyaux;
    const decay::TickResult r = decay::tick(m_state, m_stepTimer->interval(), sharedRandom(), m_decayed);
    // The columns are time, count before the step, theoretical count and decays in the step; 1000
    // falling to 960 records 40. graphPlan() reads columns 0 and 1 by position, so their order
    // must hold.
    m_record.append({t, before, expected, before - m_state.nombrenoyaux});
    m_curveSurface->pset(r.point.x, r.point.y); // red, 3 px: the count before this step's decays
    // m_dots is a working buffer shared with fullRedraw(); each use resizes it and fills it again.
    // m_decayed holds indices into the position arrays.
    m_dots.resize(m_decayed.size());
    for (size_t k = 0; k < m_decayed.size(); ++k)
        m_dots[k] = QPointF(m_state.positionx[m_decayed[k]], m_state.positiony[m_decayed[k]]);
    // The foreground is green because fullRedraw() leaves it so. Each dot is drawn at its
    // nucleus's own position, over the red one.
    if (!m_dots.empty())
        m_nucleiSurface->points(m_dots, m_nucleiSurface->foreColor()); // green
    showCount();
    // The last point and count are already shown when the run stops, and the default button
    // returns to VALIDATION for another scatter.
    if (r.ended) {
        stopRun();
        setDefaultButton(m_validationButton);
    }
}

void DecayWindow::fullRedraw()
{
    const decay::DecayState& s = m_state;
    const double W = m_curveSurface->scaleWidth();
    const double H = m_curveSurface->scaleHeight();
    const double x0 = s.originex;
    const double y0 = s.originey;
    // The axes are cut into 11 parts for 10 graduations, which leaves the last part free for the
    // arrowhead. With x0 = 60 and W = 610, the marks stand 50 apart and the tenth is at 560. y is
    // measured downwards, hence the subtraction in yi.
    auto xi = [&](int i) { return x0 + i * (W - x0) / 11; };
    auto yi = [&](int i) { return y0 - i * y0 / 11; };

    for (int i = 0; i <= 10; ++i) {
        SceneLabel* lx = m_timeTicks[size_t(i)];
        // For an observation of 20 s the captions run 0, 2, 4 up to 20. The caption is set before
        // its size is read, since centring the label on its mark depends on the width of the new
        // text.
        lx->setCaption(numberQText((i * s.dureeobservation) / 10));
        lx->show();
        const QSizeF sx = lx->designSize();
        lx->moveTo({xi(i) - sx.width() / 2, H - sx.height()});
        SceneLabel* ly = m_countTicks[size_t(i)];
        ly->setCaption(numberQText((i * s.nombreinitial) / 10));
        ly->show();
        const QSizeF sy = ly->designSize();
        // Centred across the margin left of the axis, and level with its mark.
        ly->moveTo({x0 / 2 - sy.width() / 2, yi(i) - sy.height() / 2});
    }

    Surface& c = *m_curveSurface;
    c.cls();
    c.setDrawWidth(1);
    c.setForeColor(kAxes);
    c.line(x0 - 5, y0, W, y0);
    c.line(W, y0, W - 10, y0 + 5);
    c.line(W, y0, W - 10, y0 - 5);
    c.line(x0, y0 + 5, x0, 0);
    c.line(x0, 0, x0 - 5, 10);
    c.line(x0, 0, x0 + 5, 10);
    m_abscisse->moveTo({W - m_abscisse->designSize().width(), H - m_abscisse->designSize().height()});
    m_ordonnee->moveTo({x0 + 10, m_ordonnee->designSize().height()});
    for (int i = 0; i <= 10; ++i) {
        c.line(xi(i), y0 + 5, xi(i), y0 - 5);
        c.line(x0 - 5, yi(i), x0 + 5, yi(i));
    }
    for (int i = 1; i <= 10; ++i) {
        c.line(xi(i), y0 - 5, xi(i), 0, kGrid);
        c.line(x0 + 5, yi(i), W, yi(i), kGrid);
    }
    // Left in force for step(), whose pset() gives neither width nor colour.
    c.setDrawWidth(kCurveWidth);
    c.setForeColor(kCurve);

    // The first N nuclei by index, red whichever of them have decayed. After a
    // refused "VALIDATION" N may exceed the nuclei scattered: only those are drawn.
    Surface& n = *m_nucleiSurface;
    n.cls();
    n.setForeColor(kRadioactive);
    // With a count of 5000 in the state and 1000 positions scattered, 1000 dots are drawn; without
    // the limit the loop would read past the end of the positions.
    const size_t count = std::min(decay::wholeCount(s.nombrenoyaux), s.positionx.size());
    m_dots.resize(count);
    for (size_t i = 0; i < count; ++i)
        m_dots[i] = QPointF(s.positionx[i], s.positiony[i]);
    n.points(m_dots, kRadioactive);
    // Set last for step(), which paints decayed nuclei in the surface's foreground colour.
    n.setForeColor(kStable);
}

} // namespace soravel
