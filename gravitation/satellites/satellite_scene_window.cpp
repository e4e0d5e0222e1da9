/*
 * Runs one satellite scene, from laying out its controls to animating the flight. The constructor
 * builds the widgets and a disabled timer; load then fills the shared m_state and draws the first
 * disc, so it has to run before the first tick. From there the timer drives step, which advances
 * the model, records a row in m_flight, redraws and refreshes the readouts. Changes of setting,
 * erasing and repaints all end in resetOrbit, which starts a new launch. Drawing is in XOR, so the
 * code depends on the visible disc being the one at (xprecedent, yprecedent).
 */
#include "gravitation/satellites/satellite_scene_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "gravitation/satellites/orbit_view.h"
#include "shell/builder/form_builder.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/forms/accessible_controls.h"
#include "shell/forms/timer.h"

namespace soravel {

using namespace satellites;

namespace {

// The two captions are also the button's state: startOrStop compares the text with kAction to
// decide what a press does.
const QString kAction = QStringLiteral("ACTION");
const QString kStop = QStringLiteral("STOP");
const QString kSpeedPrompt = QStringLiteral("Vitesse initiale en km/s (40 km/s au maximum)");
// Eleven blanks after "satellite.", as the box has always shown it.
const QString kDistancePrompt =
    QStringLiteral("Distance entre le centre de la Terre et le satellite.           (R > RT ET R < 80 000 km)");
const QColor kButtonFace(255, 192, 128);
// The surface spans 120 to 120 + 11205 = 11325, which leaves a gap of 195 twips before this
// column.
constexpr double kLeft = 11520; // twips: the column of controls right of the surface

// The model's text functions return std::string; fromStdString reads it as UTF-8, so accents and
// units in it must be encoded that way.
QString qt(const std::string& s) { return QString::fromStdString(s); }

Look text12() { return times(12); }

Look button12()
{
    Look l = times(12);
    l.face = kButtonFace;
    return l;
}

// A bordered white box showing a value.
QLabel* readoutBox(FormBuilder& b, const QString& name, const QRectF& twips, const QString& accessible)
{
    // The box starts empty. resetOrbit fills the distance and the speed, load the stopwatch, and
    // the accessible name says what the changing value is.
    Look l = times(12);
    l.face = Qt::white;
    l.align = Qt::AlignCenter;
    QLabel* box = b.label({name, QString(), twips, l, accessible});
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    return box;
}

} // namespace

// The same two names are matched in satellites_lesson.cpp to find a lesson's scene, so a change
// here has to be made there too.
SatelliteSceneWindow::SatelliteSceneWindow(Scene scene, QWidget* parent)
    : SuiteWindow(scene == Scene::Near ? QStringLiteral("Gravitation3") : QStringLiteral("Gravitation2"),
                  scene == Scene::Near ? QStringLiteral("Au voisinnage de la Terre")
                                       : QStringLiteral("Loin de la Terre"),
                  QSizeF(15240, 10365), parent),
      m_scene(scene)
{
    FormBuilder b(form());
    m_view = new OrbitView(b, scene, this);
    // A repaint request costs the flight: the trail goes, m_flight is emptied and the satellite
    // returns to its launch point, while the timer stays as it was.
    connect(m_view->surface(), &Surface::paintRequested, this, &SatelliteSceneWindow::clearAndReset);
    // The table is rebuilt at each call of the lambda. graphPlan() is called once, here, but the
    // lambdas it holds read m_flight and m_state when they are run, so they too see the current
    // flight.
    DataActions::add(FigureActions::addContextMenu(m_view->surface()), [this] { return dataTable(); }, graphPlan());

    QLabel* gravity = b.label({QStringLiteral("Label1"), QStringLiteral("GRAVITATION:"), {kLeft, 600, 0, 0}, times(12, true)});
    m_gravityBox = b.checkBox({QStringLiteral("Check1"), QStringLiteral(" "), {13920, 600, 330, 300}, text12(),
                               QStringLiteral("Gravitation")});
    gravity->setBuddy(m_gravityBox);
    m_gravityBox->setChecked(true); // before its handler: gravity is on from the start
    b.label({QStringLiteral("Label2"), QStringLiteral("(Décocher pour la supprimer)"), {kLeft, 930, 0, 0}, text12()})
        ->setBuddy(m_gravityBox);
    // toggled fires on the change made by setChecked, and setGravity reaches resetOrbit, which
    // writes to labels that are still null at this point.
    connect(m_gravityBox, &QCheckBox::toggled, this, &SatelliteSceneWindow::setGravity);

    buildReadouts(b);
    // Its caption says what the next press does; its name stays what it is.
    Look big = button12();
    big.pt = 14;
    big.bold = true;
    m_actionButton = b.button({QStringLiteral("Action"), kAction, {kLeft, 3480, 3240, 615}, big,
                               QStringLiteral("Lancer ou arrêter le satellite")});
    connect(m_actionButton, &QPushButton::clicked, this, &SatelliteSceneWindow::startOrStop);
    setDefaultButton(m_actionButton);
    buildLaunchSettings(b);
    buildStopwatch(b);
    buildMenus();

    m_timer = new Timer(this);
    // The lesson code finds the timer by this name with findChild and uses the result unchecked;
    // it finds the buttons "plusvite" and "moinsvite" in the same way.
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setEnabled(false);
    m_timer->setInterval(kFirstInterval);
    connect(m_timer, &Timer::tick, this, &SatelliteSceneWindow::step);
}

void SatelliteSceneWindow::buildReadouts(FormBuilder& b)
{
    const QString distance = QStringLiteral("Distance Terre-satellite:");
    const QString speed = QStringLiteral("Vitesse du satellite:");
    QLabel* d = b.label({QStringLiteral("Label4"), distance, {kLeft, 1560, 0, 0}, text12()});
    m_distanceReadout = readoutBox(b, QStringLiteral("distance2"), {kLeft, 1890, 2400, 375},
                                   QStringLiteral("Distance Terre-satellite"));
    d->setBuddy(m_distanceReadout);
    QLabel* v = b.label({QStringLiteral("Label5"), speed, {kLeft, 2460, 0, 0}, text12()});
    m_speedReadout = readoutBox(b, QStringLiteral("vitesse2"), {kLeft, 2790, 2400, 375},
                                QStringLiteral("Vitesse du satellite"));
    v->setBuddy(m_speedReadout);
}

// The launch settings are labels, not edit fields: the buttons ask for a text, and resetOrbit
// writes back what the model holds.
void SatelliteSceneWindow::buildLaunchSettings(FormBuilder& b)
{
    QLabel* speed = b.label({QStringLiteral("Label6"), QStringLiteral("Vitesse initiale"), {kLeft, 4440, 0, 0}, text12()});
    m_launchSpeed = b.label({QStringLiteral("vitesse"), QString(), {kLeft, 4800, 2040, 330}, text12(),
                             QStringLiteral("Vitesse initiale choisie")});
    speed->setBuddy(m_launchSpeed);
    m_speedButton = b.button({QStringLiteral("choixvitesse"), QStringLiteral("Changer"), {13680, 4755, 1200, 420},
                              button12(), QStringLiteral("Changer la vitesse initiale")});
    connect(m_speedButton, &QPushButton::clicked, this, &SatelliteSceneWindow::changeSpeed);

    QLabel* distance = b.label({QStringLiteral("Label7"), QStringLiteral("Distance Terre-satellite initiale."),
                                {kLeft, 5520, 0, 0}, text12()});
    m_launchDistance = b.label({QStringLiteral("rayon"), QString(), {kLeft, 5880, 2040, 330}, text12(),
                                QStringLiteral("Distance Terre-satellite initiale choisie")});
    distance->setBuddy(m_launchDistance);
    m_distanceButton = b.button({QStringLiteral("choixrayon"), QStringLiteral("Changer"), {13680, 5835, 1200, 420},
                                 button12(), QStringLiteral("Changer la distance Terre-satellite initiale")});
    connect(m_distanceButton, &QPushButton::clicked, this, &SatelliteSceneWindow::changeDistance);
}

void SatelliteSceneWindow::buildStopwatch(FormBuilder& b)
{
    QLabel* caption = b.label({QStringLiteral("Label8"), QStringLiteral("Chronomètre:"), {kLeft, 6600, 0, 0}, text12()});
    m_stopwatch = readoutBox(b, QStringLiteral("Label3"), {kLeft, 6930, 2040, 375}, QStringLiteral("Chronomètre"));
    m_stopwatch->setProperty(kHeardUnit, QStringLiteral("s")); // shown by Label9 beside it
    caption->setBuddy(m_stopwatch);
    b.label({QStringLiteral("Label9"), QStringLiteral("s"), {13680, 6975, 0, 0}, text12(),
             QStringLiteral("s (chronomètre)")})
        ->setBuddy(m_stopwatch);
    QPushButton* raz = b.button({QStringLiteral("RAZ"), QStringLiteral("RAZ"), {kLeft, 7440, 1200, 420}, button12(),
                                 QStringLiteral("Remettre le chronomètre à zéro")});
    // The "0" is written here because with the timer stopped no step would refresh the box.
    // m_flight is kept, so its t column can restart in mid-flight; periodOf counts rows instead of
    // reading t for that reason.
    connect(raz, &QPushButton::clicked, this, [this] {
        m_state.chrono = 0;
        m_state.chronoarrete = false;
        m_stopwatch->setText(QStringLiteral("0"));
    });
    QPushButton* freeze = b.button({QStringLiteral("stopchrono"), QStringLiteral("STOP"), {12960, 7440, 1200, 420},
                                    button12(), QStringLiteral("Arrêter l'affichage du chronomètre")});
    // The display freezes; the stopwatch itself goes on counting.
    connect(freeze, &QPushButton::clicked, this, [this] { m_state.chronoarrete = true; });

    QLabel* animation = b.label({QStringLiteral("Label10"), QStringLiteral("Vitesse de l'animation"),
                                 {kLeft, 8280, 0, 0}, text12()});
    QPushButton* faster = b.button({QStringLiteral("plusvite"), QStringLiteral("+"), {kLeft, 8640, 900, 420},
                                    button12(), QStringLiteral("Animation plus rapide")});
    QPushButton* slower = b.button({QStringLiteral("moinsvite"), QStringLiteral("-"), {12600, 8640, 900, 420},
                                    button12(), QStringLiteral("Animation plus lente")});
    animation->setBuddy(faster);
    // The interval sets how often step runs. The model's tick is not given it, so the simulated
    // time per tick and the shape of the orbit do not depend on it. m_timer is created after these
    // connections, which is fine because it is read at the click.
    connect(faster, &QPushButton::clicked, this, [this] { m_timer->setInterval(fasterInterval(m_timer->interval())); });
    connect(slower, &QPushButton::clicked, this, [this] { m_timer->setInterval(slowerInterval(m_timer->interval())); });
}

void SatelliteSceneWindow::buildMenus()
{
    QAction* back = menuBar()->addAction(QStringLiteral("Retour"));
    back->setObjectName(QStringLiteral("retour"));
    connect(back, &QAction::triggered, this, &SuiteWindow::hideToOpener);
    QAction* erase = menuBar()->addAction(QStringLiteral("Effacer"));
    erase->setObjectName(QStringLiteral("effacer"));
    connect(erase, &QAction::triggered, this, &SatelliteSceneWindow::clearAndReset);
}

void SatelliteSceneWindow::load()
{
    // The satellites:: prefix is needed here, as in resetOrbit and setGravity, because the member
    // of the same name hides the model's function.
    satellites::load(m_state, m_scene, m_view->surface()->logicalWidth(), m_view->surface()->logicalHeight());
    // Must come before resetOrbit, whose drawDisc relies on the XOR mode and the colours set here.
    m_view->prepare();
    m_actionButton->setText(kAction);
    m_timer->setEnabled(false);
    m_distanceButton->setVisible(sceneTable(m_scene).distanceChoice);
    m_stopwatch->setText(QStringLiteral("0"));
    resetOrbit();
}

const SceneLine* SatelliteSceneWindow::earthMarker() const { return m_view->earthMarker(); }

bool SatelliteSceneWindow::isRunning() const { return m_timer->isEnabled(); }

// Caption and timer change together; if only one did, the next press would do the opposite of what
// the button says.
void SatelliteSceneWindow::stop()
{
    m_actionButton->setText(kAction);
    m_timer->setEnabled(false);
}

void SatelliteSceneWindow::startOrStop()
{
    if (m_actionButton->text() == kAction) {
        m_actionButton->setText(kStop);
        m_timer->setEnabled(true);
    } else {
        stop(); // the orbit goes on from where it stands
    }
}

// Expects the old disc to be gone already, because this only draws the new one. The timer is left
// alone, so a running animation goes straight on with the new launch.
void SatelliteSceneWindow::resetOrbit()
{
    satellites::resetOrbit(m_state);
    m_flight.clear(); // a new launch
    m_view->drawDisc(m_state, m_state.xprecedent, m_state.yprecedent);
    m_launchSpeed->setText(qt(launchSpeedText(m_state)));
    m_speedReadout->setText(qt(launchSpeedReadout(m_state)));
    m_launchDistance->setText(qt(launchDistanceText(m_state)));
    m_distanceReadout->setText(qt(launchDistanceReadout(m_state)));
    m_view->placeEarthMarker(m_state);
}

// The erasing comes first because the reset replaces xprecedent and yprecedent, and the old disc
// could then no longer be found. Over a white trail point the red disc shows (0, 255, 255); the
// second XOR with (255, 0, 0) gives back (255, 255, 255). Unlike clearAndReset, this keeps the
// trail.
void SatelliteSceneWindow::relaunch()
{
    m_view->drawDisc(m_state, m_state.xprecedent, m_state.yprecedent);
    resetOrbit();
}

// No erasing by XOR here: the clear has already removed the disc, and drawing it again would bring
// it back.
void SatelliteSceneWindow::clearAndReset()
{
    m_view->clear();
    resetOrbit();
}

void SatelliteSceneWindow::changeSpeed()
{
    // Stopped before the question, so the satellite does not move while the box is open. After a
    // refused answer nothing is redrawn and the next press of the button resumes the flight.
    stop(); // whatever the answer
    if (!acceptSpeed(m_state, askText(kSpeedPrompt).toStdString()))
        return;
    relaunch();
    m_actionButton->setFocus();
}

void SatelliteSceneWindow::changeDistance()
{
    stop();
    if (!acceptDistance(m_state, askText(kDistancePrompt).toStdString()))
        return;
    relaunch();
    // The new launch waits for the button, which now has the focus.
    m_actionButton->setFocus();
}

void SatelliteSceneWindow::setGravity(bool on)
{
    satellites::setGravity(m_state, on);
    relaunch(); // the timer runs on, or stays stopped
}

void SatelliteSceneWindow::step()
{
    // False means a collision. No row is added and xprecedent, yprecedent stay on the visible
    // disc, so a later relaunch can still erase it.
    if (!satellites::tick(m_state)) {
        stop(); // the disc stays where it hit; the next "ACTION" relaunches
        m_distanceReadout->setText(qt(collisionReadout(m_state)));
        return;
    }
    // One row for each successful tick, in the column order of m_flight's declaration. periodOf
    // takes x and y from columns 1 and 2 and multiplies the row number by pas, so a skipped or
    // doubled row would falsify the period.
    m_flight.append({m_state.chrono, m_state.xcourant, m_state.ycourant, m_state.distancecourante,
                     m_state.vitessecourante});
    m_view->placeEarthMarker(m_state);
    m_view->moveDisc(m_state);
    // Only after moveDisc, which erases at the previous position. Moved on earlier, the two XOR
    // drawings would cancel out at the new place and the old disc would remain.
    m_state.xprecedent = m_state.xcourant;
    m_state.yprecedent = m_state.ycourant;
    m_distanceReadout->setText(qt(distanceReadout(m_state)));
    m_speedReadout->setText(qt(speedReadout(m_state)));
    if (!m_state.chronoarrete)
        m_stopwatch->setText(qt(stopwatchText(m_state)));
}

} // namespace soravel
