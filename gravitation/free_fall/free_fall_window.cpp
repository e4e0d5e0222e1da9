#include "gravitation/free_fall/free_fall_window.h"

#include <algorithm>
#include <cmath>

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "gravitation/free_fall/free_fall_view.h"
#include "shell/builder/form_builder.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/forms/accessible_controls.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "shell/windows/help_window.h"

namespace soravel {

using namespace free_fall;

namespace {

const QString kFire = QStringLiteral("FEU");
const QString kStop = QStringLiteral("STOP");
const QString kWithGravity = QStringLiteral("Avec gravitation");
const QString kWithoutGravity = QStringLiteral("Sans gravitation");
const QString kGWith = QStringLiteral("G = 6,67E-11 (S.I.)");
const QString kGWithout = QStringLiteral("G = 0 (S.I.)");
const QString kSpeedBarName = QStringLiteral("Choix de la vitesse initiale");
const QColor kFireRed(255, 0, 0);
constexpr int kFlightMs = 50;
constexpr int kStarMs = 100;
constexpr double kLeft = 10200; // twips: the column of controls right of the surface

QString qt(const std::string& s) { return QString::fromStdString(s); }

} // namespace

FreeFallWindow::FreeFallWindow(const ActivityInfo& info, QWidget* parent) : ActivityWindow(info, parent)
{
    setWindowIcon(QIcon(QStringLiteral(":/gravitation/free_fall/icon.svg")));
    FormBuilder b(form());
    m_view = new FreeFallView(b, this);
    connect(m_view->surface(), &Surface::paintRequested, this, &FreeFallWindow::clearAndReset);
    // The paths of a fall and of an orbit, for a worksheet.
    DataActions::add(FigureActions::addContextMenu(m_view->surface()), [this] { return dataTable(); });
    QLabel* altitude = b.label({QStringLiteral("Label1"), QStringLiteral(" Altitude de départ: 2000 km"),
                                {kLeft, 240, 4680, 420}, sans(12, true)});
    altitude->setFrameShape(QFrame::Box);
    altitude->setAlignment(Qt::AlignCenter);
    buildSpeed(b);
    buildArrowAndGravity(b);
    buildMenus();

    m_flight = new Timer(this);
    m_flight->setObjectName(QStringLiteral("Timer1"));
    m_flight->setInterval(kFlightMs);
    m_flight->setEnabled(false);
    connect(m_flight, &Timer::tick, this, &FreeFallWindow::step);
    // The star twinkles as long as the window exists, shown or hidden.
    m_star = new Timer(this);
    m_star->setObjectName(QStringLiteral("Timer2"));
    m_star->setInterval(kStarMs);
    connect(m_star, &Timer::tick, this, &FreeFallWindow::twinkle);
}

void FreeFallWindow::buildSpeed(FormBuilder& b)
{
    const Look caption = sans(12, true);
    QLabel* speed = b.label({QStringLiteral("Label2"), QStringLiteral("Vitesse intiale"), {kLeft, 1080, 0, 0}, caption});
    QLabel* unit = b.label({QStringLiteral("Label3"), QStringLiteral("(en m/s)"), {kLeft, 1440, 0, 0}, sans(9.75, true)});
    Look box = sans(12, true);
    box.align = Qt::AlignCenter;
    m_speedBox = b.textBox({QStringLiteral("Textvit"), QStringLiteral("Vitesse initiale (m/s)"), {kLeft, 1920, 1800, 450}, box});
    m_speedBox->setReadOnly(true);
    m_speedBox->setEnabled(false); // shows the speed; only the scroll bar sets it
    speed->setBuddy(m_speedBox);
    unit->setBuddy(m_speedBox);
    m_speedBar = b.scrollBar({QStringLiteral("ascvit"), kSpeedBarName, {12360, 1080, 330, 3480}}, Qt::Vertical,
                             Range{kScrollMin, kScrollMax, 1, kScrollLarge, kScrollInitial});
    connect(m_speedBar, &ScrollBar::valueChanged, this, &FreeFallWindow::speedChanged);

    Look fire = sans(18, true);
    fire.face = kFireRed;
    // Its caption says what the next press does; its name stays what it is.
    m_fireButton = b.button({QStringLiteral("Command3"), kFire, {kLeft, 4920, 3000, 840}, fire,
                             QStringLiteral("Lancer ou arrêter le projectile")});
    connect(m_fireButton, &QPushButton::clicked, this, &FreeFallWindow::fireOrStop);
    setDefaultButton(m_fireButton);
}

void FreeFallWindow::buildArrowAndGravity(FormBuilder& b)
{
    QLabel* force = b.label({QStringLiteral("Label4"), QStringLiteral("Vecteur force:"), {kLeft, 6120, 0, 0}, sans(12, true)});
    const Look button = sans(9.75, true);
    m_arrowButton = b.button({QStringLiteral("Command1"), QStringLiteral("Tracer"), {kLeft, 6540, 1560, 480}, button,
                              QStringLiteral("Tracer le vecteur force")});
    m_eraseArrow = b.button({QStringLiteral("Command2"), QStringLiteral("Effacer"), {12000, 6540, 1560, 480}, button,
                             QStringLiteral("Effacer le vecteur force")});
    m_eraseArrow->setEnabled(false);
    force->setBuddy(m_arrowButton);
    connect(m_arrowButton, &QPushButton::clicked, this, &FreeFallWindow::showArrow);
    connect(m_eraseArrow, &QPushButton::clicked, this, &FreeFallWindow::hideArrow);

    m_gravityButton = b.button({QStringLiteral("Commandavecsans"), kWithGravity, {kLeft, 7440, 3360, 480}, button,
                                QStringLiteral("Avec ou sans gravitation")});
    connect(m_gravityButton, &QPushButton::clicked, this, &FreeFallWindow::toggleGravity);
    m_gravityLabel = b.label({QStringLiteral("LabelG"), kGWith, {kLeft, 8040, 3360, 360}, sans(12, true),
                              QStringLiteral("Constante de gravitation")});
}

void FreeFallWindow::buildMenus()
{
    QAction* clearPaths = menuBar()->addAction(QStringLiteral("Effacer les trajectoires"));
    clearPaths->setObjectName(QStringLiteral("effacertrajectoires"));
    connect(clearPaths, &QAction::triggered, this, &FreeFallWindow::clearAndReset);
    QAction* help = menuBar()->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("aide"));
    // The help window's close repaints this window: back to the launch point.
    connectHelp(help, this, m_help, QStringLiteral("Aidesatellisation"));
}

void FreeFallWindow::load()
{
    m_view->prepare();
    m_view->clear();
    const int value = free_fall::load(m_state);
    m_loaded = true;
    showSpeed();
    m_speedBar->setValue(value); // its change recomputes the speed from the value
    m_view->drawProjectile(m_state);
}

bool FreeFallWindow::isFlying() const { return m_flight->isEnabled(); }

void FreeFallWindow::speedChanged(int value)
{
    // A flight in progress keeps its conic.
    m_state.vitesselancement = speedAtScroll(m_state, value);
    showSpeed();
}

void FreeFallWindow::showSpeed()
{
    m_speedBox->setText(qt(speedText(m_state)));
    // The bar's position runs against the speed (the top is the fastest):
    // what it sets is heard with it, as the box shows it.
    m_speedBar->setAccessibleName(heardName(kSpeedBarName, m_speedBox->text().trimmed() + QStringLiteral(" m/s")));
}

void FreeFallWindow::launchReset()
{
    const int value = free_fall::launchReset(m_state);
    m_flightData.clear(); // a new launch
    m_pointsDrawn = 0;
    showSpeed();
    m_speedBar->setValue(value);
}

void FreeFallWindow::stop()
{
    m_flight->setEnabled(false);
    m_speedBar->setEnabled(true);
    m_gravityButton->setEnabled(true);
    m_fireButton->setText(kFire);
}

void FreeFallWindow::fireOrStop()
{
    if (isFlying()) {
        stop(); // the projectile stays where it is
        return;
    }
    m_view->drawProjectile(m_state); // erased where it stands; the paths stay
    launchReset();
    m_view->drawProjectile(m_state);
    m_speedBar->setEnabled(false);
    m_gravityButton->setEnabled(false);
    m_fireButton->setText(kStop);
    m_flight->setEnabled(true);
}

void FreeFallWindow::showArrow()
{
    // Already shown, the copy drawn here stays behind as a mark once the
    // projectile moves on.
    m_state.facteurvecteur = kFacteurVecteur;
    m_view->drawArrow(m_state);
    m_eraseArrow->setEnabled(true);
}

void FreeFallWindow::hideArrow()
{
    m_view->drawArrow(m_state); // the marks already left stay
    m_state.facteurvecteur = 0;
    m_eraseArrow->setEnabled(false);
    m_view->drawArrow(m_state);
}

void FreeFallWindow::toggleGravity()
{
    const bool on = !gravityOn(m_state);
    setGravity(m_state, on);
    m_gravityButton->setText(on ? kWithGravity : kWithoutGravity);
    m_gravityLabel->setText(on ? kGWith : kGWithout);
    m_state.vitesselancement = speedAtScroll(m_state, m_speedBar->value());
    m_view->drawProjectile(m_state);
    launchReset();
    m_view->drawProjectile(m_state);
}

void FreeFallWindow::step()
{
    const bool hit = collided(m_state);
    if (!hit)
        m_view->drawProjectile(m_state); // erased where it was drawn
    tick(m_state);
    if (hit) {
        stop(); // drawn where the last tick left it
        return;
    }
    // The point just drawn, (pointsDrawn x pas) after the launch; its speed
    // from the energy per unit mass, v0²/2 - gm/r0 = v²/2 - gm/r.
    const double r = std::hypot(m_state.xcourant, m_state.ycourant);
    const double v0 = m_state.vitesselancement;
    const double v2 = v0 * v0 + 2 * m_state.produitgm * (1 / r - 1 / m_state.distancedepart);
    m_flightData.append({double(m_pointsDrawn++) * m_state.pas, m_state.xcourant, m_state.ycourant, r,
                         std::sqrt(std::max(v2, 0.0))});
    m_view->setTrailPoint(m_state);
    m_view->drawProjectile(m_state);
    m_view->leaveInCopyMode();
}

void FreeFallWindow::twinkle()
{
    free_fall::twinkle(m_state);
    m_view->drawStar(m_state);
}

void FreeFallWindow::clearAndReset()
{
    if (!m_loaded)
        return;
    m_view->clear();
    launchReset(); // a flight goes on from the launch point
    m_view->drawProjectile(m_state);
}

void FreeFallWindow::afterHidden()
{
    stop();
    clearAndReset();
}

} // namespace soravel
