// The satellites near and far from the Earth as the catalogue sees them.
#include <QPushButton>

#include "gravitation/satellites/satellite_scene_window.h"
#include "gravitation/satellites/satellites_intro_window.h"
#include "shell/forms/timer.h"
#include "shell/windows/activity.h"

namespace soravel {

namespace {

// Opens a scene over the introduction, types the launch settings given (an
// empty one is left as it is), launches it and lets it run `ticks` ticks.
void runScene(SuiteWindow* window, bool near, const QString& distance, const QString& speed, int ticks)
{
    // A window of another type gives a null cast and the demo does nothing, so each entry in the
    // demos list relies on being handed the introduction.
    auto* intro = qobject_cast<SatellitesIntroWindow*>(window);
    if (!intro)
        return;
    SatelliteSceneWindow* scene = near ? intro->openNearScene() : intro->openFarScene();
    // Fetched before the scripted answers exist, so that the reinstall further down brings back
    // the dialogs that were in use before the demo.
    Dialogs& previous = dialogs(); // given back after the typing
    {
        ScriptedDialogs typed; // answers the input boxes as a user would type
        // The answer is queued before the change is requested, because the input box takes it
        // during that call.
        if (!distance.isEmpty()) {
            typed.texts.push_back(distance);
            scene->changeDistance();
        }
        // The model adds 0.0009 km/s to a typed speed, so "7.3038" launches at 7.3047 km/s.
        if (!speed.isEmpty()) {
            typed.texts.push_back(speed);
            scene->changeSpeed();
        }
    }
    installDialogs(&previous);
    // The button and the timer are found by object name and used at once, so both scenes must keep
    // the names Action and Timer1.
    scene->findChild<QPushButton*>(QStringLiteral("Action"))->click();
    auto* timer = scene->findChild<Timer*>(QStringLiteral("Timer1"));
    // Ticks are fired by hand, without waiting for the timer's interval. The count is an upper
    // limit: a scene that stops running earlier ends the loop.
    for (int i = 0; i < ticks && scene->isRunning(); ++i)
        timer->fire();
    // The same call starts and stops, so it is made only while the scene runs; otherwise it would
    // launch a stopped satellite again.
    if (scene->isRunning())
        scene->startOrStop();
}

} // namespace

Activity satellitesActivity()
{
    Activity a;
    a.info = {QStringLiteral("Gravintro"), QStringLiteral("Mouvements des satellites"), kFullScreenTwips,
              systemColour(QPalette::Window),
              yesNoCancelClosing(QStringLiteral("&Quitter"),
                                 QStringLiteral("Voulez-vous quitter << Mouvements des satellites >> ?"))};
    // Only the introduction is built here; the two scenes are opened from it, as runScene does.
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* {
        return new SatellitesIntroWindow(info, parent);
    };
    // An empty distance or speed keeps the scene's own launch setting, so the fall and the ellipse
    // run on the defaults, for at most 20 and 70 ticks.
    a.demos = {
        {QStringLiteral("satellites-near-circle"), QStringLiteral("near the Earth, launched at 7.3038 km/s: one turn"),
         [](SuiteWindow* w) { runScene(w, true, {}, QStringLiteral("7.3038"), 130); }},
        {QStringLiteral("satellites-near-fall"), QStringLiteral("near the Earth, the first launch hits the Earth"),
         [](SuiteWindow* w) { runScene(w, true, {}, {}, 20); }},
        {QStringLiteral("satellites-far-ellipse"), QStringLiteral("far from the Earth, the first ellipse"),
         [](SuiteWindow* w) { runScene(w, false, {}, {}, 70); }},
        {QStringLiteral("satellites-far-escape"), QStringLiteral("far from the Earth, 25 km/s from 6401 km: an escape"),
         [](SuiteWindow* w) { runScene(w, false, QStringLiteral("6401"), QStringLiteral("25"), 6); }},
    };
    // What a listener hears: the introduction, and each scene as it stands.
    const auto scene = [](const QString& where) {
        // The phrase is captured by value because the returned function outlives this call and its
        // reference parameter.
        return [where](const SuiteWindow* w) {
            const bool runs = timerRuns(w, QStringLiteral("Timer1"));
            // The six values fill %1 to %6 in order, in a single call, so a percent sign inside
            // one value is not taken for a place marker. The second is a whole sentence with its
            // own full stop.
            return QStringLiteral("Un satellite lancé %1, perpendiculairement au rayon de la Terre ; son orbite est "
                                  "tracée. %2 %3. %4. %5. ACTION lance ou arrête le satellite, Changer change une valeur de "
                                  "lancement, Remise à zéro remet le chronomètre à zéro, plus et moins changent la "
                                  "vitesse de l'animation. %6")
                .arg(where,
                     runs ? QStringLiteral("Le satellite est en mouvement.") : QStringLiteral("Le satellite est arrêté."),
                     spokenFigureOf(w, QStringLiteral("vitesse")), spokenFigureOf(w, QStringLiteral("rayon")),
                     spokenFigureOf(w, QStringLiteral("distance2")), commonKeysHint());
        };
    };
    // Action both launches and stops, so the reply is read from the timer's state; both scenes
    // share this function.
    const auto launched = [](const SuiteWindow* w) {
        return timerRuns(w, QStringLiteral("Timer1")) ? QStringLiteral("Satellite lancé") : QStringLiteral("Satellite arrêté");
    };
    // Entries are keyed by window name, and Gravitation3 is the near scene, Gravitation2 the far
    // one. The last member pairs button names with spoken replies; the introduction has none.
    a.speech = {
        {QStringLiteral("Gravintro"),
         [](const SuiteWindow*) {
             return QStringLiteral("Mouvements des satellites : le mouvement d'un satellite autour de la Terre, dans deux "
                                   "scènes. Le bouton « Au voisinnage de la Terre » ouvre la première, « Loin de la "
                                   "Terre » la seconde. ") + commonKeysHint();
         },
         {}},
        {QStringLiteral("Gravitation3"), scene(QStringLiteral("au voisinage de la Terre")),
         {{QStringLiteral("Action"), launched},
          {QStringLiteral("RAZ"), [](const SuiteWindow*) { return QStringLiteral("Satellite ramené à son point de départ"); }}}},
        {QStringLiteral("Gravitation2"), scene(QStringLiteral("loin de la Terre")),
         {{QStringLiteral("Action"), launched},
          {QStringLiteral("RAZ"), [](const SuiteWindow*) { return QStringLiteral("Satellite ramené à son point de départ"); }}}},
    };
    return a;
}

} // namespace soravel
