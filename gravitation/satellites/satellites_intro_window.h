#pragma once
// "Mouvements des satellites" (Gravintro): a portrait, the heading "CHOISIR
// UN DES DEUX CAS DE FIGURE" and the two buttons that open the scenes near
// and far from the Earth, each modally over this window. Both scenes live
// on (and may tick) while hidden, until the suite ends.

#include "shell/windows/activity_window.h"

namespace soravel {

class SatelliteSceneWindow;

class SatellitesIntroWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit SatellitesIntroWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    // "Au voisinnage de la Terre" (Gravitation3) and "Loin de la Terre" (Gravitation2).
    SatelliteSceneWindow* openNearScene();
    SatelliteSceneWindow* openFarScene();
    // The scenes once opened (null before their first opening).
    SatelliteSceneWindow* nearScene() const;
    SatelliteSceneWindow* farScene() const;
    // The scenes a lesson set, shown over this window as their buttons show them.
    void showLessonWindows() override;

protected:
    // Lessons: the scenes opened keep their gravity box as a control; their
    // launch settings (typed in input boxes) and the animation's interval
    // (set with "+" and "-") are the state, named after the scene.
    std::vector<LessonEntry> lessonState() const override;
    QString checkLessonState(const std::vector<LessonEntry>& state) const override;
    void applyLessonState(const std::vector<LessonEntry>& state) override;
    std::vector<SuiteWindow*> lessonWindows() const override;
    SuiteWindow* makeLessonWindow(const QString& name) override;

private:
    WindowSlot m_near;
    WindowSlot m_far;
    WindowSlot m_help; // "Aide"
};

} // namespace soravel
