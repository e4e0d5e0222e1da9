/*
 * Builds the chooser page and hands out the two scene windows on demand. The constructor lays out
 * the portrait, heading and buttons, then gives each slot a factory, so a scene is made only when
 * its slot is asked for one. Button clicks run the open functions, while the const accessors read
 * the slots without making anything. Both slots hold the same class, told apart by the Scene value
 * given to its constructor.
 */
#include "gravitation/satellites/satellites_intro_window.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "gravitation/satellites/satellite_scene_window.h"
#include "shell/builder/form_builder.h"
#include "shell/windows/help_window.h"

namespace soravel {

using satellites::Scene;

SatellitesIntroWindow::SatellitesIntroWindow(const ActivityInfo& info, QWidget* parent) : ActivityWindow(info, parent)
{
    QAction* help = menuBar()->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("aide"));
    // The gravitation help describes both scenes: the introduction's "?" opens it.
    connectHelp(help, this, m_help, QStringLiteral("Aidegravitation"));

    FormBuilder b(form());
    b.picture({QStringLiteral("Image1"), QStringLiteral("Portrait d'Isaac Newton"), {360, 360, 2400, 3000}},
              QStringLiteral(":/gravitation/satellites/portrait.svg"));
    Look caption = times(12);
    caption.align = Qt::AlignHCenter;
    // Wider than the portrait but on the same centre: 120 + 2880 / 2 and 360 + 2400 / 2 both give
    // 1560.
    b.label({QStringLiteral("Label2"), QStringLiteral("Isaac Newton (1642-1727)"), {120, 3420, 2880, 330}, caption});

    Look heading = times(20.25, true);
    heading.align = Qt::AlignCenter;
    QLabel* title = b.label({QStringLiteral("Label1"), QStringLiteral("CHOISIR UN DES DEUX CAS DE FIGURE"),
                             {3480, 2280, 11280, 720}, heading});
    title->setFrameShape(QFrame::Box);

    const Look choice = times(14, true);
    // The pair spans 4080 to 9720 + 4440 = 14160, so its middle, 9120, is the heading's too (3480
    // + 11280 / 2).
    QPushButton* near = b.button({QStringLiteral("Command1"), QStringLiteral("Au voisinnage de la Terre"),
                                  {4080, 5520, 4440, 1320}, choice});
    QPushButton* far = b.button({QStringLiteral("Command2"), QStringLiteral("Loin de la Terre"),
                                 {9720, 5520, 4440, 1320}, choice});
    connect(near, &QPushButton::clicked, this, &SatellitesIntroWindow::openNearScene);
    connect(far, &QPushButton::clicked, this, &SatellitesIntroWindow::openFarScene);

    // The launch is set in the scenes: their "Réglages" save this activity's lessons.
    m_near.setFactory([this](QWidget* opener) {
        auto* scene = new SatelliteSceneWindow(Scene::Near, opener);
        offerLessonsIn(scene);
        return scene;
    });
    m_far.setFactory([this](QWidget* opener) {
        auto* scene = new SatelliteSceneWindow(Scene::Far, opener);
        offerLessonsIn(scene);
        return scene;
    });
}

SatelliteSceneWindow* SatellitesIntroWindow::openNearScene()
{
    // The unchecked cast holds because the slot's factory makes nothing but a
    // SatelliteSceneWindow.
    return static_cast<SatelliteSceneWindow*>(m_near.open(this));
}

SatelliteSceneWindow* SatellitesIntroWindow::openFarScene()
{
    return static_cast<SatelliteSceneWindow*>(m_far.open(this));
}

SatelliteSceneWindow* SatellitesIntroWindow::nearScene() const
{
    // Null passes through the cast unchanged, so callers must test the result.
    return static_cast<SatelliteSceneWindow*>(m_near.window());
}

SatelliteSceneWindow* SatellitesIntroWindow::farScene() const
{
    return static_cast<SatelliteSceneWindow*>(m_far.window());
}

} // namespace soravel
