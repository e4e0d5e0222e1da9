/*
 * Lets the user pull a ball across a table and shows how it moves. Mouse and arrow keys both end
 * in forcePressed, which hands the pull to the model in m_state; each tick of Timer1 runs step(),
 * which advances the model and then brings the ball, the two vectors, the trail and the readouts
 * into line with it. A second timer only refreshes the stopwatch text. The constructor builds the
 * controls, but load() has to give the model the table's size before the game timer is enabled,
 * and reset() puts model and display back together.
 */
#include "gravitation/inertia/inertia_window.h"

#include "shell/forms/announcer.h"
#include "shell/forms/key_table.h"

#include <cmath>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "shell/builder/form_builder.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/core/number_text.h"
#include "shell/drawing/surface.h"
#include "shell/forms/accessible_controls.h"
#include "shell/forms/controls.h"
#include "shell/forms/design_form.h"
#include "shell/forms/number_format.h"
#include "shell/forms/pointers.h"
#include "shell/forms/timer.h"
#include "shell/windows/help_window.h"

namespace soravel {

namespace {
// The force square's keys (rows of the window's key table).
const QString kForceKeys = QStringLiteral("Sur le carré de la force");
// Starts at 1 because forceKey uses 0 for a key that matches no row of the table.
enum ForceKey { kPullLeft = 1, kPullRight, kPullUp, kPullDown, kLetGo };
} // namespace

namespace {

// These two captions also serve as state: toggleTrail compares the button's text with this one to
// decide what the press does.
const QString kShowTrail = QStringLiteral("Afficher la trajectoire");
const QString kHideTrail = QStringLiteral("Supprimer la trajectoire");
const QString kMassBarName = QStringLiteral("Masse");
// Both the table's face and the colour step() paints over the oldest trail point; the two must
// match for that point to vanish.
const QColor kTableWhite(255, 255, 255);
const QColor kBallBlue(0, 0, 255);
const QColor kRopeRed(192, 0, 0);
const QColor kSpeedGreen(0, 255, 0);
const QColor kForceBrown(128, 64, 0);
const QColor kMarkYellow(255, 255, 0);
const QColor kMarkRed(255, 0, 0);
const QColor kTrailBlack(0, 0, 0);
// Sets how often the stopwatch text is refreshed, not how time is counted: the value shown comes
// from the model.
constexpr int kStopwatchMs = 100;
constexpr int kTrailWidth = 2; // px, the table's draw width
// The five marks' left and top, table pixels.
const std::array<inertia::Mark, inertia::kMarkCount> kMarkCorners{
    {{120, 72}, {552, 96}, {288, 240}, {144, 480}, {528, 360}}};

QString regional(double value) { return QString::fromStdString(regionalDecimalText(value)); }

} // namespace

InertiaWindow::InertiaWindow(const ActivityInfo& info, QWidget* parent) : ActivityWindow(info, parent)
{
    // Room for one whole trail, since drawTrail empties and refills this buffer on each redraw.
    m_trail.reserve(inertia::kTrailLength);
    buildControls();
}

void InertiaWindow::buildControls()
{
    quitAction()->setObjectName(QStringLiteral("Quitter"));
    QAction* help = menuBar()->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("aide"));
    connectHelp(help, this, m_help, QStringLiteral("aideinertie"));

    FormBuilder b(form());
    Look white;
    white.face = kTableWhite;
    m_table = b.surface({QStringLiteral("espace"), QStringLiteral("Table"), {120, 120, 12360, 8880}, white});
    // From here on the table counts in pixels, the unit of kMarkCorners and of the width and
    // height that load() passes to the model.
    m_table->setPixelScale();
    m_table->setDrawWidth(kTrailWidth);
    m_table->cls();
    // Only the trail has to be painted again on request; the marks, the ball and the two lines are
    // scene shapes that the table keeps.
    connect(m_table, &Surface::paintRequested, this, &InertiaWindow::redrawTable);
    DataActions::add(FigureActions::addContextMenu(m_table), [this] { return dataTable(); });
    // Marks first: the ball and the lines pass over them.
    for (int i = 0; i < inertia::kMarkCount; ++i) {
        const inertia::Mark& m = kMarkCorners[size_t(i)];
        // Yellow until step() finds the mark passed, and out of sight until showMarks makes it
        // visible. The pointer is kept so that both can change the shape in place.
        m_marks[size_t(i)] = m_table->addShape({SceneShape::Rectangle,
                                                QRectF(m.left, m.top, inertia::kMarkSize, inertia::kMarkSize),
                                                kMarkYellow, 1, kMarkYellow, true, false});
    }
    // The ball and the two lines have no position yet; placeBall and placeVectors give them one
    // when load() calls reset().
    m_ball = m_table->addShape({SceneShape::Circle, {}, kBallBlue, 1, kBallBlue, true, true});
    m_rope = m_table->addLine({{}, {}, kRopeRed, 2, true});
    m_velocity = m_table->addLine({{}, {}, kSpeedGreen, 2, true});

    buildForceSquare();
    buildPanel();
    buildReadouts();

    m_motion = new Timer(this);
    // The demos and the spoken summary find the timer by this name.
    m_motion->setObjectName(QStringLiteral("Timer1"));
    connect(m_motion, &Timer::tick, this, &InertiaWindow::step);
    m_stopwatch = new Timer(this);
    m_stopwatch->setObjectName(QStringLiteral("Timer2"));
    m_stopwatch->setInterval(kStopwatchMs);
    m_stopwatch->setEnabled(false);
    connect(m_stopwatch, &Timer::tick, this, &InertiaWindow::showStopwatch);
}

void InertiaWindow::buildForceSquare()
{
    FormBuilder b(form());
    Look centred = sans(8.25, true);
    centred.align = Qt::AlignCenter;
    const QString about = QStringLiteral("Direction et intensité de la tension de la corde");
    m_forceSquare = b.surface({QStringLiteral("espaceforce"), about, {12870, 840, 2100, 2100}}, false);
    m_forceSquare->setPixelScale();
    m_forceSquare->setBackgroundPicture(QStringLiteral(":/gravitation/inertia/force_disc.svg"));
    m_forceSquare->setCursor(suitePointer());
    m_forceSquare->cls();
    const QPointF centre(inertia::kForceRadiusPx, inertia::kForceRadiusPx);
    // The first end stays at the centre and the second follows the pull. Both ends at the same
    // point mean that nothing is held, which forceKey tests for Escape.
    m_forceLine = m_forceSquare->addLine({centre, centre, kForceBrown, 2, true});
    // The button is not looked at here, so a press with any of them pulls, whereas forceMoved asks
    // for the left one.
    connect(m_forceSquare, &Surface::mousePressed, this, [this](Qt::MouseButtons, QPointF p) { forcePressed(p); });
    connect(m_forceSquare, &Surface::mouseMoved, this, &InertiaWindow::forceMoved);
    connect(m_forceSquare, &Surface::mouseReleased, this, [this] { forceReleased(); });
    // Tab reaches the square and its keys pull as a drag does (forceKey); a
    // click leaves the focus where it was, as it always has.
    m_forceSquare->setFocusPolicy(Qt::TabFocus);
    m_forceSquare->setAccessibleDescription(
        QStringLiteral("Flèches : tirer la corde, Maj pour tirer plus fort ; Espace ou Échap : lâcher la corde"));
    // The keys and the loss of focus reach this window through eventFilter.
    m_forceSquare->installEventFilter(this);
    // Its keys, bound from the window's table (the keyboard help lists it).
    KeyTable* keys = KeyTable::of(this);
    // An arrow with Shift is a key sequence of its own, so each arrow is bound twice to the same
    // command; forceKey reads the strength from the modifiers.
    const auto both = [](Qt::Key k) { return QList<QKeySequence>{QKeySequence(k), QKeySequence(Qt::SHIFT | k)}; };
    keys->add({kForceKeys, both(Qt::Key_Left), QStringLiteral("Tire la corde vers la gauche (Maj : plus fort), et dit la tension"), kPullLeft});
    keys->add({kForceKeys, both(Qt::Key_Right), QStringLiteral("Tire la corde vers la droite (Maj : plus fort), et dit la tension"), kPullRight});
    keys->add({kForceKeys, both(Qt::Key_Up), QStringLiteral("Tire la corde vers le haut (Maj : plus fort), et dit la tension"), kPullUp});
    keys->add({kForceKeys, both(Qt::Key_Down), QStringLiteral("Tire la corde vers le bas (Maj : plus fort), et dit la tension"), kPullDown});
    keys->add({kForceKeys, {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Escape)}, QStringLiteral("Lâche la corde"), kLetGo});

    const char* lines[] = {"Direction et intensité", "de la tension de la corde", "dans le référentiel de la boule"};
    // The three lines stand 240 twips apart, with tops at 120, 360 and 600, and each names the
    // force square as its buddy.
    for (int i = 0; i < 3; ++i)
        b.label({QStringLiteral("Label%1").arg(i + 1), QString::fromUtf8(lines[i]),
                 {12600, 120 + 240.0 * i, 2640, 240}, centred})
            ->setBuddy(m_forceSquare);

    const Look value = sans(12, true);
    Look right = value;
    right.align = Qt::AlignRight | Qt::AlignVCenter;
    Look left = value;
    left.align = Qt::AlignLeft | Qt::AlignVCenter;
    Look centred12 = value;
    centred12.align = Qt::AlignCenter;
    m_forceValue = b.label({QStringLiteral("Labelforce2"), QStringLiteral("0"), {13800, 3030, 600, 330}, centred12,
                            QStringLiteral("Tension de la corde F")});
    m_forceValue->setProperty(kHeardUnit, QStringLiteral("N")); // " N" stands beside it
    b.label({QStringLiteral("Labelforce1"), QStringLiteral("F = "), {13080, 3030, 720, 330}, right})
        ->setBuddy(m_forceValue);
    b.label({QStringLiteral("Labelforce3"), QStringLiteral(" N"), {14400, 3030, 480, 330}, left})
        ->setBuddy(m_forceValue);
}

void InertiaWindow::buildPanel()
{
    FormBuilder b(form());
    const Look twelve = sans(9.75, true);
    QLabel* massLabel = b.label({QStringLiteral("Label4"), QStringLiteral("Masse"), {12840, 3720, 1200, 300}, twelve});
    Look centred = twelve;
    centred.align = Qt::AlignCenter;
    m_massBox = b.textBox({QStringLiteral("Textmasse"), QStringLiteral("Masse de la boule"),
                           {12840, 4080, 1200, 420}, centred});
    // For reading only: the mass is set with the bar, and massChanged writes the result here.
    m_massBox->setEnabled(false);
    m_massBar = b.scrollBar({QStringLiteral("VScrollmasse"), kMassBarName, {14400, 3720, 300, 2040}},
                            Qt::Vertical, {1, 50, 1, 10, 46});
    massLabel->setBuddy(m_massBar);
    // Connected once the bar is built, so load() calls massChanged itself to bring the model and
    // the box into line with the starting position.
    connect(m_massBar, &ScrollBar::valueChanged, this, &InertiaWindow::massChanged);

    m_marksBox = b.checkBox(
        {QStringLiteral("Check1"), QStringLiteral("Afficher les repères jaunes"), {12600, 6000, 2640, 300}});
    connect(m_marksBox, &QCheckBox::toggled, this, &InertiaWindow::showMarks);
    m_reflectionBox = b.checkBox(
        {QStringLiteral("Check2"), QStringLiteral("Réflexion sur les bords"), {12600, 6360, 2640, 300}});
    // Only the model's flag changes; nothing on the table has to be redrawn for it.
    connect(m_reflectionBox, &QCheckBox::toggled, this, [this](bool on) { m_state.reflexion = on; });

    auto* raz = b.button({QStringLiteral("Command2"), QStringLiteral("R.A.Z."), {12840, 6840, 2160, 420}, {},
                          QStringLiteral("Remise à zéro du jeu")});
    connect(raz, &QPushButton::clicked, this, &InertiaWindow::reset);
    // Its caption says what the next press does; its name stays what it is.
    m_trailButton = b.button({QStringLiteral("Command1"), kHideTrail, {12840, 7380, 2160, 420}, {},
                              QStringLiteral("Afficher ou supprimer la trajectoire")});
    connect(m_trailButton, &QPushButton::clicked, this, &InertiaWindow::toggleTrail);
    // The caption stays the same whether the game runs or not; the state is read from Timer1.
    auto* pause = b.button({QStringLiteral("Command3"), QStringLiteral("Pause"), {12840, 7920, 2160, 420}});
    connect(pause, &QPushButton::clicked, this, &InertiaWindow::pauseOrResume);

    // The two rules are a legend, drawn in the same colours as the velocity line and the rope on
    // the table.
    b.rule(QStringLiteral("Line1"), {12720, 8610, 600, 30}, kSpeedGreen);
    b.label({QStringLiteral("Label5"), QStringLiteral("Vecteur vitesse"), {13440, 8490, 1740, 270}});
    b.rule(QStringLiteral("Line2"), {12720, 8970, 600, 30}, kRopeRed);
    b.label({QStringLiteral("Label6"), QStringLiteral("Vecteur force"), {13440, 8850, 1740, 270}});
}

void InertiaWindow::buildReadouts()
{
    FormBuilder b(form());
    Frame* speed = b.frame({QStringLiteral("Frame1"), QStringLiteral(" "), {1200, 9090, 4560, 1200}, {},
                            QStringLiteral("Vitesse de la boule")});
    FormBuilder inSpeed(speed);
    Look v = times(20.25, true);
    v.align = Qt::AlignCenter;
    m_speedValue = inSpeed.label({QStringLiteral("Labelvitesse2"), QStringLiteral("0"), {1320, 330, 1680, 630}, v,
                                  QStringLiteral("Vitesse de la boule V")});
    m_speedValue->setProperty(kHeardUnit, QStringLiteral("m/s"));
    // One Look is altered between the calls, so the order of these lines decides how each label is
    // aligned.
    v.align = Qt::AlignRight | Qt::AlignVCenter;
    inSpeed.label({QStringLiteral("Labelvitesse1"), QStringLiteral("V = "), {240, 330, 1080, 630}, v})
        ->setBuddy(m_speedValue);
    v.align = Qt::AlignLeft | Qt::AlignVCenter;
    inSpeed.label({QStringLiteral("Labelvitesse3"), QStringLiteral("m/s"), {3120, 330, 1200, 630}, v})
        ->setBuddy(m_speedValue);

    m_chronoFrame = b.frame({QStringLiteral("Frame2"), QStringLiteral(" "), {6600, 9090, 4560, 1200}, {},
                             QStringLiteral("Chronomètre")});
    FormBuilder inChrono(m_chronoFrame);
    Look c = times(18, true);
    c.align = Qt::AlignCenter;
    m_chronoValue = inChrono.label({QStringLiteral("labelchrono"), QStringLiteral("0"), {1920, 330, 1560, 630}, c,
                                    QStringLiteral("Temps chronométré")});
    m_chronoValue->setProperty(kHeardUnit, QStringLiteral("s"));
    c.align = Qt::AlignLeft | Qt::AlignVCenter;
    inChrono.label({QStringLiteral("labelchrono1"), QStringLiteral("Chrono:"), {240, 330, 1680, 630}, c})
        ->setBuddy(m_chronoValue);
    inChrono.label({QStringLiteral("labelchrono2"), QStringLiteral(" s"), {3480, 330, 840, 630}, c})
        ->setBuddy(m_chronoValue);
    // Hidden until showMarks, since the stopwatch is shown and hidden along with the marks.
    m_chronoFrame->hide();
}

void InertiaWindow::load()
{
    // Comes first because all that follows reads or changes the state it fills, with the table's
    // size in pixels.
    inertia::load(m_state, m_table->scaleWidth(), m_table->scaleHeight(), kMarkCorners);
    // The trail is drawn from the start, its button offering to remove it.
    m_state.trajectoire = true;
    // The caption and trajectoire must say the same thing, as toggleTrail goes by the caption and
    // the lesson code by the flag.
    m_trailButton->setText(kHideTrail);
    massChanged(m_massBar->value());
    reset();
    m_motion->setInterval(inertia::timerInterval());
    // Enabled last, so that the first tick finds the mass set and the ball in place.
    m_motion->setEnabled(true);
}

void InertiaWindow::massChanged(int value)
{
    inertia::setMassFromBar(m_state, value);
    m_massBox->setText(numberQText(m_state.masse) + QStringLiteral(" kg"));
    // The bar's position runs against the mass (the top is the heaviest):
    // the mass it sets is heard with it, as the box shows it.
    m_massBar->setAccessibleName(heardName(kMassBarName, m_massBox->text().trimmed()));
    // Redraws the ball with the diameter the model now holds, so the change shows even while the
    // game is paused.
    placeBall();
}

// Turns the model's position and diameter into pixels with echelle, then steps back half a
// diameter from the centre to get the rectangle's corner. With an echelle of 20, a ball of
// diameter 0.5 at (3, 2) is a 10 px circle whose corner is at (55, 35).
void InertiaWindow::placeBall()
{
    const double e = double(m_state.echelle);
    const double d = double(m_state.diametre) * e;
    m_ball->rect = QRectF(e * m_state.xboule - d / 2, e * m_state.yboule - d / 2, d, d);
    m_table->sceneChanged();
}

// Both lines start at the ball's centre. Their lengths use fixed pixels per newton and per m/s,
// apart from echelle, which scales positions only; a zero force or speed gives a line of no
// length.
void InertiaWindow::placeVectors()
{
    const double e = double(m_state.echelle);
    const QPointF start(e * m_state.xboule, e * m_state.yboule);
    m_rope->p1 = m_velocity->p1 = start;
    m_rope->p2 = start + QPointF(inertia::kRopePxPerNewton * m_state.forcex, inertia::kRopePxPerNewton * m_state.forcey);
    m_velocity->p2 =
        start + QPointF(inertia::kSpeedPxPerMps * m_state.vxboule, inertia::kSpeedPxPerMps * m_state.vyboule);
}

void InertiaWindow::showForce()
{
    const double f = inertia::shownForce(m_state);
    // The label is written only when the figure changes. m_shownForce has to match what the label
    // says, so a text set elsewhere could stay there until the force changes.
    if (f != m_shownForce) {
        m_shownForce = f;
        m_forceValue->setText(regional(f));
    }
}

// Takes a point in the square's pixels and gives the model its offset from the centre as the pull.
// The figure beside the square and the rope on the table follow at the next step().
void InertiaWindow::forcePressed(QPointF pos)
{
    const QPointF centre(inertia::kForceRadiusPx, inertia::kForceRadiusPx);
    if (!inertia::pull(m_state, pos.x() - centre.x(), pos.y() - centre.y()))
        return; // outside the disc: the force stays as it was
    // Moved only once the model has accepted the pull, so the line's end agrees with the force,
    // and forceKey can start from it.
    m_forceLine->p2 = pos;
    m_forceSquare->sceneChanged();
}

void InertiaWindow::forceMoved(Qt::MouseButtons buttons, QPointF pos)
{
    // A drag that leaves the disc keeps the last pull taken inside it, because forcePressed
    // refuses the points beyond.
    if (buttons & Qt::LeftButton)
        forcePressed(pos);
}

// Ends the pull in the model and folds the line back to the centre. The mouse, the keys, the loss
// of focus, hiding and reset() all come through here, and a call with nothing held leaves the line
// as it is.
void InertiaWindow::forceReleased()
{
    inertia::release(m_state);
    m_forceLine->p2 = m_forceLine->p1;
    m_forceSquare->sceneChanged();
}

// Turns a key into a move of the rope's end and returns true when the key was used, which makes
// eventFilter stop it there. Presses add up, as each starts from where the last one left the end.
// At 3.5 px per newton, a kKeyPullNewtons of 1 would move it 3.5 px, or 17.5 px with Shift.
bool InertiaWindow::forceKey(int key, Qt::KeyboardModifiers modifiers)
{
    // kForceRadiusPx / kForceMax pixels of the square make a newton.
    const double step = kKeyPullNewtons * inertia::kForceRadiusPx / inertia::kForceMax *
                        ((modifiers & Qt::ShiftModifier) ? 5 : 1);
    QPointF by;
    // The key table matches key events, so one is made up again from the key and its modifiers.
    const QKeyEvent pressed(QEvent::KeyPress, key, modifiers);
    const KeyBinding* row = KeyTable::of(this)->match(kForceKeys, &pressed);
    switch (row ? row->command : 0) {
    case kPullLeft:
        by = {-step, 0};
        break;
    case kPullRight:
        by = {step, 0};
        break;
    // Surface y grows downwards, so pulling up is a negative step.
    case kPullUp:
        by = {0, -step};
        break;
    case kPullDown:
        by = {0, step};
        break;
    case kLetGo:
        if (key == Qt::Key_Escape && m_forceLine->p2 == m_forceLine->p1)
            return false; // nothing held: Escape goes on to the window (full screen)
        forceReleased();
        announce(this, QStringLiteral("Corde lâchée"));
        return true;
    default:
        return false;
    }
    // From the rope's end as it stands (wherever the mouse or the keys left
    // it), under the drag's rule: a point outside the disc changes nothing.
    forcePressed(m_forceLine->p2 + by);
    // Read from the model after the pull: if the new point fell outside the disc, the tension
    // heard is the one still acting.
    announce(this, QStringLiteral("Tension de la corde : %1 N")
                       .arg(regional(std::hypot(m_state.forcex, m_state.forcey))));
    return true;
}

bool InertiaWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_forceSquare) {
        // Keys that forceKey does not use go on to the base class, so Tab and the window's own
        // shortcuts keep working.
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (forceKey(key->key(), key->modifiers())) {
                key->accept();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // The keys that held the rope went elsewhere: it is let go, as a
            // release lost while hidden is.
            forceReleased();
        }
    }
    return ActivityWindow::eventFilter(watched, event);
}

void InertiaWindow::hideEvent(QHideEvent* event)
{
    // A release lost while hidden must not leave the ball pulled.
    forceReleased();
    ActivityWindow::hideEvent(event);
}

// Starts a fresh game, keeping the mass, the visibility of the marks and the pause: Timer1 is not
// touched, so a paused game stays paused.
void InertiaWindow::reset()
{
    m_table->cls();
    m_chronoValue->setText(QStringLiteral("0"));
    m_stopwatch->setEnabled(false);
    // Has to come before placeBall and placeVectors, which read the ball's position and speed from
    // the model.
    inertia::reset(m_state);
    m_motionData.clear();
    placeBall();
    // Before placeVectors and showForce, so that the rope and the figure are drawn from the
    // released force.
    forceReleased();
    placeVectors();
    for (SceneShape* mark : m_marks)
        mark->fill = mark->border = kMarkYellow;
    showForce();
    m_table->sceneChanged();
}

void InertiaWindow::toggleTrail()
{
    if (m_trailButton->text() == kShowTrail) {
        m_trailButton->setText(kHideTrail);
        m_state.trajectoire = true;
    } else {
        m_trailButton->setText(kShowTrail);
        m_state.trajectoire = false;
        // Wipes the points already painted. Showing the trail again paints nothing by itself: it
        // comes back when step() next shifts it or the table is repainted.
        m_table->cls();
    }
}

// Stops or restarts the ticks alone; the force, the speed and the trail stay in m_state, so the
// game goes on from where it stood.
void InertiaWindow::pauseOrResume() { m_motion->setEnabled(!m_motion->isEnabled()); }

// Changes visibility only; a mark that has turned red is still red when it is shown again.
void InertiaWindow::showMarks(bool on)
{
    for (SceneShape* mark : m_marks)
        mark->visible = on;
    m_chronoFrame->setVisible(on);
    m_table->sceneChanged();
}

// Converts all kTrailLength points of the model to pixels and paints them in one call. It erases
// nothing, so a point that has left the trail must be painted over or cleared by the caller.
void InertiaWindow::drawTrail()
{
    const double e = double(m_state.echelle);
    m_trail.clear();
    for (int k = 0; k < inertia::kTrailLength; ++k)
        m_trail.emplace_back(e * m_state.tracesx[size_t(k)], e * m_state.tracesy[size_t(k)]);
    m_table->points(m_trail, kTrailBlack);
}

void InertiaWindow::step()
{
    const inertia::TickResult r = inertia::tick(m_state);
    // One row for each tick, whether or not the trail moved: time, position, and the sizes of the
    // speed and of the force.
    m_motionData.append({m_state.temps, m_state.xboule, m_state.yboule, std::hypot(m_state.vxboule, m_state.vyboule),
                         std::hypot(m_state.forcex, m_state.forcey)});
    if (r.trailShifted) {
        const double e = double(m_state.echelle);
        // Copy mode makes the white point replace what is under it instead of combining with it.
        m_table->setDrawMode(DrawMode::Copy);
        m_table->pset(e * r.erasedX, e * r.erasedY, kTableWhite); // the oldest point goes
        // After the erasing, because a white point 2 px wide can bite into neighbours that are
        // still part of the trail; painting them again mends them.
        drawTrail();
    }
    placeBall();
    placeVectors();
    const double v = inertia::shownSpeed(m_state);
    // Same rule as in showForce: the label is written only when the figure differs from the one
    // last shown.
    if (v != m_shownSpeed) {
        m_shownSpeed = v;
        m_speedValue->setText(regional(v));
    }
    showForce();
    if (r.marksTurned > 0) {
        // The tick gives only a count, so every mark is checked; colouring one that is already red
        // changes nothing.
        for (size_t i = 0; i < m_marks.size(); ++i)
            if (m_state.reperes[i].passed)
                m_marks[i]->fill = m_marks[i]->border = kMarkRed;
    }
    // The model decides when timing starts and ends; the refresh timer just follows its chrono
    // flag, and is switched only when the two differ.
    if (m_stopwatch->isEnabled() != m_state.chrono)
        m_stopwatch->setEnabled(m_state.chrono);
}

// Reads the time from the model instead of counting its own ticks, so a late refresh delays the
// display without falsifying it.
void InertiaWindow::showStopwatch() { m_chronoValue->setText(regional(inertia::shownStopwatch(m_state))); }

// Answers the table's paint requests: clears the surface, then paints the trail from the points
// the model holds, if it is switched on.
void InertiaWindow::redrawTable()
{
    m_table->cls();
    if (m_state.trajectoire)
        drawTrail();
}

} // namespace soravel
