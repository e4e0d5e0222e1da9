// The satellites in a lesson. The introduction has no control of its own;
// each scene opened keeps its gravity box ("Check1") as a control, and what
// its controls do not hold is the introduction's state, named after the
// scene ("Gravitation2 vitesse"):
//   vitesse     the launch speed as typed in its input box, km/s (the scene
//               adds 0.0009 km/s to what is typed);
//   distance    the launch distance as typed, km (far from the Earth only:
//               near it the distance cannot be changed);
//   intervalle  the animation's timer interval, ms, set with "+" and "-".
// They are applied as a user sets them: typed in the scene's input boxes,
// the interval reached by pressing "+" or "-".
#include <QPushButton>
#include <cmath>

#include "gravitation/satellites/satellite_scene_window.h"
#include "gravitation/satellites/satellites_intro_window.h"
#include "shell/dialogs/dialogs.h"
#include "shell/forms/timer.h"

namespace soravel {

namespace {

using satellites::SatelliteState;

const QString kNearName = QStringLiteral("Gravitation3");
const QString kFarName = QStringLiteral("Gravitation2");
const QString kSpeed = QStringLiteral("vitesse");
const QString kDistance = QStringLiteral("distance");
const QString kInterval = QStringLiteral("intervalle");

// What a user types for the scene to hold `speed` (km/s): a number x with
// x + 0.0009 == speed exactly, written as briefly as it can be ("7.1" rather
// than "7.1000000000000005"). Subtracting the offset may land a few units in
// the last place off the typed number, so the neighbours are tried too.
QString typedSpeed(double speed)
{
    const double guess = speed - satellites::kSpeedOffset;
    QString best;
    double x = guess;
    for (int i = 0; i < 8; ++i)
        x = std::nextafter(x, -INFINITY);
    for (int i = 0; i <= 16; ++i, x = std::nextafter(x, INFINITY)) {
        if (x + satellites::kSpeedOffset != speed)
            continue;
        const QString text = lessonNumber(x);
        if (best.isEmpty() || text.size() < best.size())
            best = text;
    }
    // A speed no typing gives (a scene's own starting speed) is written as
    // near as typing comes; applying it leaves such a scene as it stands.
    return best.isEmpty() ? lessonNumber(guess) : best;
}

Timer* animationTimer(const SuiteWindow* scene) { return scene->findChild<Timer*>(QStringLiteral("Timer1")); }

// The scene an entry names and the setting it names ("Gravitation2 vitesse").
struct EntryName {
    QString scene;
    QString setting;
};

EntryName split(const QString& name)
{
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {};
    return {name.left(blank), name.mid(blank + 1)};
}

QString badValue(const LessonEntry& e, const QString& why)
{
    return QStringLiteral("La valeur « %1 » de « %2 » %3").arg(lessonQuote(e.value), lessonQuote(e.name), why);
}

QString checkEntry(const LessonEntry& e)
{
    const EntryName n = split(e.name);
    const bool far = n.scene == kFarName;
    if (!far && n.scene != kNearName)
        return QStringLiteral("« %1 » est inconnu dans l'état des satellites.").arg(lessonQuote(e.name));
    if (n.setting == kInterval) {
        // The intervals "+" and "-" reach from the first one: 10, 20 ... 65530 ms.
        const std::optional<int> ms = lessonInteger(e.value);
        if (!ms)
            return badValue(e, QStringLiteral("n'est pas un nombre entier."));
        int reached = satellites::kFirstInterval;
        while (reached < *ms && satellites::slowerInterval(reached) != reached)
            reached = satellites::slowerInterval(reached);
        if (reached != *ms)
            return badValue(e, QStringLiteral("n'est pas un intervalle que « + » et « - » donnent (de 10 à 65530 ms, "
                                              "de 10 en 10)."));
        return {};
    }
    const bool speed = n.setting == kSpeed;
    if (!speed && !(far && n.setting == kDistance))
        return QStringLiteral("« %1 » est inconnu dans l'état des satellites.").arg(lessonQuote(e.name));
    const std::optional<double> v = lessonNumberValue(e.value);
    if (!v)
        return badValue(e, QStringLiteral("n'est pas un nombre."));
    // The scene's own rule for a typed answer decides.
    SatelliteState s;
    const std::string typed = lessonNumber(*v).toStdString();
    if (speed && !satellites::acceptSpeed(s, typed))
        return badValue(e, QStringLiteral("n'est pas une vitesse que la scène accepte (moins de 40 km/s une fois "
                                          "ajoutés 0.0009 km/s, et pas 0)."));
    if (!speed && !satellites::acceptDistance(s, typed))
        return badValue(e, QStringLiteral("n'est pas une distance que la scène accepte (entre 6400 et 80000 km, "
                                          "exclus)."));
    return {};
}

// Types `text` in the input box `ask` opens, as a user would, then gives the
// dialogs back; a message the scene gave meanwhile goes to them.
template <class Ask>
void typeAnswer(SuiteWindow* scene, const QString& text, Ask ask)
{
    Dialogs& previous = dialogs();
    std::vector<ScriptedDialogs::Question> asked;
    {
        ScriptedDialogs typed;
        typed.texts.push_back(text);
        ask();
        asked = typed.asked;
    }
    installDialogs(&previous);
    for (const ScriptedDialogs::Question& q : asked)
        if (q.kind == ScriptedDialogs::Question::Message)
            previous.message(scene, q.text, q.buttons, q.title);
}

} // namespace

std::vector<SuiteWindow*> SatellitesIntroWindow::lessonWindows() const
{
    std::vector<SuiteWindow*> out;
    for (SatelliteSceneWindow* scene : {nearScene(), farScene()})
        if (scene)
            out.push_back(scene);
    return out;
}

SuiteWindow* SatellitesIntroWindow::makeLessonWindow(const QString& name)
{
    WindowSlot* slot = name == kNearName ? &m_near : name == kFarName ? &m_far : nullptr;
    if (!slot)
        return nullptr;
    if (!slot->exists())
        slot->adopt(slot->create(this)); // loaded, not shown: shown once the lesson is applied
    return slot->window();
}

void SatellitesIntroWindow::showLessonWindows()
{
    // Made for the lesson, loaded and set: the launch the teacher prepared is
    // in view, the near scene first, each over this window as its button
    // opens it.
    for (WindowSlot* slot : {&m_near, &m_far})
        if (slot->exists() && !slot->window()->isVisible())
            slot->open(this);
}

std::vector<LessonEntry> SatellitesIntroWindow::lessonState() const
{
    std::vector<LessonEntry> out;
    for (SatelliteSceneWindow* scene : {nearScene(), farScene()}) {
        if (!scene)
            continue;
        const QString prefix = scene->objectName() + QLatin1Char(' ');
        const SatelliteState& s = scene->state();
        // Distance first: a speed is typed against the distance in force.
        if (satellites::sceneTable(s.scene).distanceChoice)
            out.push_back({prefix + kDistance, lessonNumber(s.rayoninitial)});
        out.push_back({prefix + kSpeed, typedSpeed(s.vitesseinitiale)});
        out.push_back({prefix + kInterval, QString::number(animationTimer(scene)->interval())});
    }
    return out;
}

QString SatellitesIntroWindow::checkLessonState(const std::vector<LessonEntry>& state) const
{
    for (const LessonEntry& e : state) {
        const QString why = checkEntry(e);
        if (!why.isEmpty())
            return why;
    }
    return {};
}

void SatellitesIntroWindow::applyLessonState(const std::vector<LessonEntry>& state)
{
    for (const LessonEntry& e : state) {
        const EntryName n = split(e.name);
        auto* scene = static_cast<SatelliteSceneWindow*>(makeLessonWindow(n.scene));
        const SatelliteState& s = scene->state();
        if (n.setting == kInterval) {
            const int ms = *lessonInteger(e.value);
            Timer* timer = animationTimer(scene);
            auto* faster = scene->findChild<QPushButton*>(QStringLiteral("plusvite"));
            auto* slower = scene->findChild<QPushButton*>(QStringLiteral("moinsvite"));
            // Pressed while each press moves the interval: at 10 ms "+"
            // changes nothing, and an interval no press gives is said, as
            // a hand on the buttons would find.
            const auto pressWhile = [timer](QPushButton* button, auto further) {
                for (int before = -1; further(timer->interval()) && button->isEnabled() && timer->interval() != before;) {
                    before = timer->interval();
                    button->click();
                }
            };
            pressWhile(faster, [ms](int now) { return now > ms; });
            pressWhile(slower, [ms](int now) { return now < ms; });
            if (timer->interval() != ms)
                ask(QStringLiteral("« + » et « - » ne donnent pas l'intervalle de %1 ms à l'animation de la scène « %2 ».")
                        .arg(ms)
                        .arg(scene->windowTitle()),
                    Buttons::Ok, QStringLiteral("Ouvrir des réglages"));
            continue;
        }
        const QString typed = lessonNumber(*lessonNumberValue(e.value));
        if (n.setting == kSpeed) {
            // A speed already in force is not typed again (a scene's starting
            // speed is no typed number plus 0.0009 exactly).
            if (typedSpeed(s.vitesseinitiale) != typed)
                typeAnswer(scene, typed, [scene] { scene->changeSpeed(); });
        } else if (lessonNumber(s.rayoninitial) != typed) {
            typeAnswer(scene, typed, [scene] { scene->changeDistance(); });
        }
    }
}

} // namespace soravel
