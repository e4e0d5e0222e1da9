// The satellites' introduction and its two scenes driven as a user would:
// the buttons, the input boxes, the gravity box, the stopwatch, the
// animation's speed, both scenes ticking while hidden, and the names a
// screen reader finds.
#include <QAccessible>
#include <QCheckBox>
#include <QRegularExpression>
#include <algorithm>
#include "tests/gravitation/satellites/satellites_fixture.h"

using namespace soravel;
using namespace soravel::satellites_test;

// Each test builds its own fixture, so no window, queued answer or recorded drawing passes from
// one to the next. Ticks are mostly given by hand with fire(), which makes their number exact, and
// the drawing is checked through the operations the surface has recorded since it was last
// cleared.
class TestSatellitesWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void introduction()
    {
        Fixture f;
        SatellitesIntroWindow& w = f.window();
        QCOMPARE(w.windowTitle(), QStringLiteral("Mouvements des satellites"));
        QCOMPARE(f.find<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("CHOISIR UN DES DEUX CAS DE FIGURE"));
        QCOMPARE(f.find<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Au voisinnage de la Terre"));
        QCOMPARE(f.find<QPushButton>(QStringLiteral("Command2"))->text(), QStringLiteral("Loin de la Terre"));
        QVERIFY(!f.find<QLabel>(QStringLiteral("Label2"))->text().isEmpty()); // the portrait's caption
        QCOMPARE(w.quitAction()->text(), QStringLiteral("&Quitter"));
        // "?" has no action yet: it asks nothing and opens nothing.
        auto* help = w.findChild<QAction*>(QStringLiteral("aide"));
        QVERIFY(help && help->text() == QStringLiteral("?"));
        help->trigger();
        QVERIFY(f.script.asked.empty());
        // The scenes are made on demand: both pointers stay null until a scene is opened.
        QVERIFY(!w.nearScene() && !w.farScene());
        // The closing protocol: only Yes closes.
        f.script.answers = {Answer::No, Answer::Yes};
        // The queued answers are used in order: this first request takes No and leaves the window
        // open, the second takes Yes and closes it.
        w.quitAction()->trigger();
        QVERIFY(w.isVisible());
        w.quitAction()->trigger();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.script.asked[0].text, QStringLiteral("Voulez-vous quitter << Mouvements des satellites >> ?"));
        QCOMPARE(f.script.asked[0].title, QStringLiteral("Quitter"));
        QCOMPARE(f.script.asked[0].buttons, Buttons::YesNoCancel);
    }


    void scenesAtOpening_data()
    {
        QTest::addColumn<bool>("near");
        QTest::newRow("Gravitation3, near the Earth") << true;
        QTest::newRow("Gravitation2, far from the Earth") << false;
    }
    void scenesAtOpening()
    {
        QFETCH(bool, near);
        // The row carries the scene's own scale and disc size, so the same checks serve both
        // scenes.
        const SceneRow& row = near ? kNear : kFar;
        Fixture f;
        SatelliteSceneWindow* scene = f.open(row);
        QCOMPARE(scene->objectName(), near ? QStringLiteral("Gravitation3") : QStringLiteral("Gravitation2"));
        QCOMPARE(scene->windowTitle(), near ? QStringLiteral("Au voisinnage de la Terre") : QStringLiteral("Loin de la Terre"));
        QVERIFY(scene->isVisible() && scene->isModal());
        QCOMPARE(scene->opener(), &f.window());
        QCOMPARE(Fixture::button(scene, QStringLiteral("Action"))->text(), QStringLiteral("ACTION"));
        QCOMPARE(scene->defaultButton(), Fixture::button(scene, QStringLiteral("Action")));
        QCOMPARE(Fixture::timer(scene)->interval(), 10);
        QVERIFY(!Fixture::timer(scene)->isEnabled());
        QVERIFY(Fixture::control<QCheckBox>(scene, QStringLiteral("Check1"))->isChecked());
        QCOMPARE(Fixture::button(scene, QStringLiteral("choixrayon"))->isVisible(), !near);
        // The near scene's model holds 1.0009, yet the label reads 1: the figures shown are cut
        // down, not rounded, as rounding to three decimals would give 1.001.
        QCOMPARE(Fixture::text(scene, QStringLiteral("vitesse")), near ? QStringLiteral("V= 1 km/s") : QStringLiteral("V= 4 km/s"));
        QCOMPARE(Fixture::text(scene, QStringLiteral("vitesse2")), near ? QStringLiteral(" 1 km/s") : QStringLiteral(" 4 km/s"));
        QCOMPARE(Fixture::text(scene, QStringLiteral("rayon")), near ? QStringLiteral("R= 7500 km") : QStringLiteral("R= 20000 km"));
        QCOMPARE(Fixture::text(scene, QStringLiteral("distance2")), near ? QStringLiteral(" 7500 km") : QStringLiteral(" 20000 km"));
        QCOMPARE(Fixture::text(scene, QStringLiteral("Label3")), QStringLiteral("0"));

        // A repaint draws the background and the disc at the launch point.
        Surface& s = Fixture::surface(scene);
        // Forgets what opening the scene drew, so that the first operation found below belongs to
        // the repaint asked for here.
        s.clearOperations();
        scene->requestPaint();
        QCOMPARE(s.operations().front().kind, SurfaceOp::Clear);
        QCOMPARE(circles(s).size(), size_t(1));
        checkDisc(circles(s)[0], launchPixel(s, row), s.logicalWidth() / row.discDivisor);
        // The Earth of the background: centred, of radius W / 4 or W / 40.
        const double R = s.logicalWidth() / row.radiiAcross;
        const QPointF c(s.logicalWidth() / 2.0, s.logicalHeight() / 2.0);
        // Samples the Earth's edge to the right, to the left and below, 3 pixels inside and 3
        // outside, so the blending of the edge itself does not count. Above the centre is where
        // the satellite stands, and it is not sampled.
        for (QPointF dir : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1)}) {
            QVERIFY(qGray(s.pixelAt(c + dir * (R - 3))) > 20);   // the Earth
            // The mask drops the alpha byte, leaving red, green and blue to compare with black.
            QCOMPARE(s.pixelAt(c + dir * (R + 3)) & 0xffffff, 0u); // the black sky
        }
    }


    // The scenes' static look: the three read-outs in sunken white boxes,
    // every button on its orange face, "ACTION" larger and bold.
    void sceneLook_data() { scenesAtOpening_data(); }
    // Runs once for each scene, on the rows of scenesAtOpening, since both must have the same
    // look.
    void sceneLook()
    {
        QFETCH(bool, near);
        Fixture f;
        SatelliteSceneWindow* scene = f.open(near ? kNear : kFar);
        for (const char* name : {"distance2", "vitesse2", "Label3"}) {
            auto* box = Fixture::control<QLabel>(scene, QString::fromLatin1(name));
            QCOMPARE(box->frameShape(), QFrame::Panel);
            QCOMPARE(box->frameShadow(), QFrame::Sunken);
            QVERIFY(box->autoFillBackground());
            QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::white));
            QCOMPARE(box->alignment(), Qt::AlignCenter);
        }
        for (const char* name : {"Action", "choixvitesse", "choixrayon", "RAZ", "stopchrono", "plusvite", "moinsvite"})
            QCOMPARE(Fixture::button(scene, QString::fromLatin1(name))->palette().color(QPalette::Button),
                     QColor(255, 192, 128));
        const QFont action = Fixture::button(scene, QStringLiteral("Action"))->font();
        const QFont changer = Fixture::button(scene, QStringLiteral("choixvitesse"))->font();
        QVERIFY(action.bold() && !changer.bold());
        // Sizes are compared as a ratio, so the check holds whatever base font the platform gives;
        // a difference under a tenth would not count as larger.
        QVERIFY(action.pointSizeF() > changer.pointSizeF() * 1.1);
        QVERIFY(Fixture::control<QLabel>(scene, QStringLiteral("Label1"))->font().bold()); // "GRAVITATION:"
    }


    // A refused or empty answer must leave the labels of the far scene's start, 4 km/s and 20000
    // km, which the four strings below hold. The blank after "=" is the place of the sign, taken
    // by "-" for a negative speed.
    void inputBoxes_data()
    {
        QTest::addColumn<bool>("speed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("label");
        // The read-out under it after the relaunch: the speed to 2 decimals
        // (the label shows 3), the distance in whole km.
        QTest::addColumn<QString>("readout");
        const QString v0 = QStringLiteral("V= 4 km/s");
        const QString r0 = QStringLiteral("R= 20000 km");
        const QString v2 = QStringLiteral(" 4 km/s");
        const QString r2 = QStringLiteral(" 20000 km");
        QTest::newRow("speed 39.999") << true << "39.999" << "V= 39.999 km/s" << " 39.99 km/s";
        // The 0.0009 added to a typed speed takes this one to 40.0004, while 39.999 in the row
        // above stays under 40 at 39.9999.
        QTest::newRow("speed 39.9995 refused") << true << "39.9995" << v0 << v2;
        QTest::newRow("speed 40 refused") << true << "40" << v0 << v2;
        // Reading stops at the comma, which is no decimal separator here, and what stands before
        // it is kept.
        QTest::newRow("speed 7,3 reads 7") << true << "7,3" << "V= 7 km/s" << " 7 km/s";
        // With the added 0.0009 the speed is 2.5687: cut to three decimals it shows 2.568, cut to
        // two 2.56. Rounding would show 2.569 and 2.57.
        QTest::newRow("speed 2.5678") << true << "2.5678" << "V= 2.568 km/s" << " 2.56 km/s";
        // The cut goes downwards: -2.5 + 0.0009 = -2.4991 comes back to -2.5 in both read-outs,
        // where a cut towards zero would show -2.499 and -2.49.
        QTest::newRow("speed -2.5: the mirror orbit") << true << "-2.5" << "V=-2.5 km/s" << "-2.5 km/s";
        // Blanks between digits are skipped, so this reads as 20000, far over 40. The distance "40
        // 000" below is read the same way and falls within its limits.
        QTest::newRow("speed 20 000 refused") << true << "20 000" << v0 << v2;
        // An empty answer changes nothing; it is not read as 0, which would be an accepted speed.
        QTest::newRow("speed empty") << true << "" << v0 << v2;
        QTest::newRow("speed 1e400 refused") << true << "1e400" << v0 << v2;
        QTest::newRow("distance 6400 refused") << false << "6400" << r0 << r2;
        QTest::newRow("distance 6401") << false << "6401" << "R= 6401 km" << " 6401 km";
        QTest::newRow("distance 6401.9 in whole km") << false << "6401.9" << "R= 6401 km" << " 6401 km";
        QTest::newRow("distance 79999") << false << "79999" << "R= 79999 km" << " 79999 km";
        QTest::newRow("distance 80000 refused") << false << "80000" << r0 << r2;
        QTest::newRow("distance 40 000 reads 40000") << false << "40 000" << "R= 40000 km" << " 40000 km";
        QTest::newRow("distance empty") << false << "" << r0 << r2;
        QTest::newRow("distance 1e400 refused") << false << "1e400" << r0 << r2;
    }
    void inputBoxes()
    {
        QFETCH(bool, speed);
        QFETCH(QString, answer);
        QFETCH(QString, label);
        QFETCH(QString, readout);
        Fixture f;
        // The far scene serves for both boxes, since the near one hides its "choixrayon" button.
        SatelliteSceneWindow* scene = f.open(kFar);
        Surface& s = Fixture::surface(scene);
        QPushButton* action = Fixture::button(scene, QStringLiteral("Action"));
        // Runs the satellite for five ticks first, so that the timer has something to stop and the
        // disc has left the launch point before the box opens.
        action->click();
        for (int i = 0; i < 5; ++i)
            Fixture::timer(scene)->fire();
        // Must come before the click: the checks below read the drawing from the first operation
        // of the repaint on.
        s.clearOperations();
        f.script.texts = {answer};
        Fixture::button(scene, speed ? QStringLiteral("choixvitesse") : QStringLiteral("choixrayon"))->click();
        // One question in all: a refused answer brings neither a message nor a second box.
        QCOMPARE(f.script.asked.size(), size_t(1));
        QCOMPARE(f.script.asked[0].kind, ScriptedDialogs::Question::Input);
        QCOMPARE(f.script.asked[0].text,
                 speed ? QStringLiteral("Vitesse initiale en km/s (40 km/s au maximum)")
                       : QStringLiteral("Distance entre le centre de la Terre et le satellite.           "
                                        "(R > RT ET R < 80 000 km)"));
        // Stopped whatever the answer.
        QCOMPARE(action->text(), QStringLiteral("ACTION"));
        QVERIFY(!Fixture::timer(scene)->isEnabled());
        QCOMPARE(Fixture::text(scene, speed ? QStringLiteral("vitesse") : QStringLiteral("rayon")), label);
        QCOMPARE(Fixture::text(scene, speed ? QStringLiteral("vitesse2") : QStringLiteral("distance2")), readout);
        // The box's close repainted the scene: the disc stands at the launch
        // point of the settings now in force, and only there.
        QCOMPARE(s.operations().front().kind, SurfaceOp::Clear);
        // The model's distance is in km, hence the factor 1000. The surface is 40 Earth radii
        // wide, so on 800 pixels a radius takes 20; with a radius of 6400 km, a launch at 20000 km
        // lies 3.125 radii, or 62.5 pixels, above the centre.
        const double r0 = scene->state().rayoninitial;
        const QPointF launch(s.logicalWidth() / 2.0, s.logicalHeight() / 2.0 - s.logicalWidth() / (40 * kEarth) * 1000 * r0);
        checkDisc(circles(s).back(), launch, s.logicalWidth() / 200.0);
        // Drawn in XOR, a disc drawn an even number of times at a place is gone.
        for (const SurfaceOp& op : circles(s)) {
            // Counts the discs drawn at this one's place, itself included; centres less than a
            // thousandth of a pixel apart are the same place.
            int here = 0;
            for (const SurfaceOp& other : circles(s))
                here += QLineF(other.points[0], op.points[0]).length() < 1e-3 ? 1 : 0;
            // The count must be odd at the launch point, where the disc shows, and even elsewhere,
            // where each drawing has been undone by another.
            QCOMPARE(here % 2, QLineF(op.points[0], launch).length() < 1e-3 ? 1 : 0);
        }
    }


    void cancelledBoxStopsAndChangesNothing()
    {
        Fixture f;
        SatelliteSceneWindow* scene = f.open(kNear);
        Fixture::button(scene, QStringLiteral("Action"))->click();
        Fixture::button(scene, QStringLiteral("choixvitesse"))->click(); // no answer queued: cancelled
        QVERIFY(!Fixture::timer(scene)->isEnabled());
        // The near scene's starting value, 0.0009 included, is still there untouched.
        QCOMPARE(scene->state().vitesseinitiale, 1.0009);
        QCOMPARE(Fixture::text(scene, QStringLiteral("vitesse")), QStringLiteral("V= 1 km/s"));
    }


    void gravityOffAndOn()
    {
        Fixture f;
        SatelliteSceneWindow* scene = f.open(kNear);
        Surface& s = Fixture::surface(scene);
        auto* gravity = Fixture::control<QCheckBox>(scene, QStringLiteral("Check1"));
        Fixture::button(scene, QStringLiteral("Action"))->click();
        for (int i = 0; i < 4; ++i)
            Fixture::timer(scene)->fire();
        // The last disc drawn is the one now on the screen; its place is kept because the
        // operations are cleared next.
        const QPointF now = circles(s).back().points[0];
        s.clearOperations();
        gravity->setChecked(false);
        QCOMPARE(scene->state().constanteg, 6.67e-11 / 1000000);
        // The disc erased where it was, drawn again at the launch point; still running.
        QCOMPARE(circles(s).size(), size_t(2));
        // Erasing is a second drawing at the same place, so it is recorded as a circle like any
        // other, and it comes before the new disc.
        checkDisc(circles(s)[0], now, s.logicalWidth() / 100.0);
        checkDisc(circles(s)[1], launchPixel(s, kNear), s.logicalWidth() / 100.0);
        // Unlike the input boxes, the gravity box does not stop the animation.
        QVERIFY(Fixture::timer(scene)->isEnabled());
        // Almost a straight line now: ten ticks on, still level with the launch point.
        for (int i = 0; i < 10; ++i)
            Fixture::timer(scene)->fire();
        // The launch is horizontal, so without a noticeable pull the height on the screen stays
        // within half a pixel while the satellite moves sideways.
        QVERIFY(std::abs(circles(s).back().points[0].y() - launchPixel(s, kNear).y()) < 0.5);
        gravity->setChecked(true);
        QCOMPARE(scene->state().constanteg, 6.67e-11);
    }


    // A tick adds 50 to the near scene's count. After one tick the display is frozen at 50; two
    // more take the count to 150 behind it. "RAZ" sets the count back to 0 and frees the display,
    // so the next tick shows 50 again.
    void stopwatch()
    {
        Fixture f;
        SatelliteSceneWindow* scene = f.open(kNear);
        Fixture::button(scene, QStringLiteral("Action"))->click();
        Fixture::timer(scene)->fire();
        Fixture::button(scene, QStringLiteral("stopchrono"))->click();
        Fixture::timer(scene)->fire();
        Fixture::timer(scene)->fire();
        QCOMPARE(Fixture::text(scene, QStringLiteral("Label3")), QStringLiteral("50"));
        QCOMPARE(scene->state().chrono, 150.0);
        Fixture::button(scene, QStringLiteral("RAZ"))->click();
        QCOMPARE(Fixture::text(scene, QStringLiteral("Label3")), QStringLiteral("0"));
        Fixture::timer(scene)->fire();
        QCOMPARE(Fixture::text(scene, QStringLiteral("Label3")), QStringLiteral("50"));
    }


    void animationSpeed()
    {
        Fixture f;
        SatelliteSceneWindow* scene = f.open(kNear);
        QPushButton* faster = Fixture::button(scene, QStringLiteral("plusvite"));
        QPushButton* slower = Fixture::button(scene, QStringLiteral("moinsvite"));
        Timer* t = Fixture::timer(scene);
        // 10 ms is the shortest interval, so a press on "plusvite" at the start changes nothing.
        faster->click();
        QCOMPARE(t->interval(), 10);
        slower->click();
        QCOMPARE(t->interval(), 20);
        faster->click();
        QCOMPARE(t->interval(), 10);
        // Set directly, close to the upper end, to spare thousands of clicks. The first press
        // gives 65530; the second would give 65540, which does not fit, and is ignored.
        t->setInterval(65520);
        slower->click();
        slower->click();
        QCOMPARE(t->interval(), 65530); // the timer's range ends at 65535 ms
        faster->click();
        QCOMPARE(t->interval(), 65520);
    }


    void bothScenesTickWhileHidden()
    {
        Fixture f;
        SatelliteSceneWindow* far = f.open(kFar);
        Fixture::button(far, QStringLiteral("Action"))->click();
        // Going back hides the scene without stopping its timer, which is what lets the two scenes
        // run at once.
        Fixture::entry(far, QStringLiteral("retour"))->trigger();
        QVERIFY(!far->isVisible());
        SatelliteSceneWindow* near = f.open(kNear);
        Fixture::button(near, QStringLiteral("Action"))->click();
        Fixture::entry(near, QStringLiteral("retour"))->trigger();
        QVERIFY(!near->isVisible() && f.window().isVisible());
        QVERIFY(Fixture::timer(far)->isTicking() && Fixture::timer(near)->isTicking());
        // Read just before the ticks given by hand and compared as differences, so that ticks the
        // timers had already made of themselves do not matter.
        const double farBefore = far->state().chrono, nearBefore = near->state().chrono;
        for (int i = 0; i < 3; ++i) {
            Fixture::timer(far)->fire();
            Fixture::timer(near)->fire();
        }
        // Three ticks of 500 in the far scene against three of 50 in the near one.
        QCOMPARE(far->state().chrono, farBefore + 1500);
        QCOMPARE(near->state().chrono, nearBefore + 150);
        // Opened again, the same window (no load step) repaints: the orbit
        // restarts from the launch point, and runs on.
        Surface& s = Fixture::surface(near);
        s.clearOperations();
        QCOMPARE(f.open(kNear), near);
        const auto& ops = s.operations();
        // Looks for the repaint's Clear instead of expecting it first: the timer is live, so a
        // tick may have drawn before it.
        const auto clear = std::find_if(ops.begin(), ops.end(), [](const SurfaceOp& op) { return op.kind == SurfaceOp::Clear; });
        // Makes sure an operation follows the Clear before the next line reads it.
        QVERIFY(clear != ops.end() && clear + 1 != ops.end());
        checkDisc(*(clear + 1), launchPixel(s, kNear), s.logicalWidth() / 100.0);
        QVERIFY(Fixture::timer(near)->isTicking());
        // Opening again puts the disc back at the launch point but does not reset the stopwatch.
        // The comparison is not an equality because the live timer may tick during the opening.
        QVERIFY(near->state().chrono >= nearBefore + 150);
    }


    void everyControlIsNamed_data()
    {
        QTest::addColumn<bool>("near");
        QTest::newRow("near") << true;
        QTest::newRow("far") << false;
    }
    // Walks the widgets the user can meet in the scene and asks Qt's accessibility layer what a
    // screen reader would say for each: a name made of words, and a name and description together
    // that no other control has.
    void everyControlIsNamed()
    {
        QFETCH(bool, near);
        Fixture f;
        SatelliteSceneWindow* scene = f.open(near ? kNear : kFar);
        QStringList names;
        for (QWidget* w : scene->findChildren<QWidget*>()) {
            // Visibility is taken relative to the scene, so a control hidden on purpose, such as
            // the near scene's "choixrayon", needs no name.
            if (!w->isVisibleTo(scene))
                continue;
            auto* label = qobject_cast<QLabel*>(w);
            // A label with a buddy is left out, as it serves to name another control. Labels
            // without one, such as the read-outs, must speak for themselves.
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<Surface*>(w) || (label && !label->buddy());
            if (!control)
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a);
            const QString name = a->text(QAccessible::Name).trimmed();
            // Refuses a name made only of digits, blanks and signs: "0" or "+" fails, while "V= 4
            // km/s" passes for its letters.
            QVERIFY2(!name.isEmpty() && !name.contains(QRegularExpression(QStringLiteral("^[\\d\\s.,+-]*$"))),
                     qPrintable(w->objectName() + QStringLiteral(" \"") + name + QStringLiteral("\"")));
            // Two buttons may share a caption ("Changer"): their descriptions
            // (what they change) tell them apart.
            const QString heard = name + QStringLiteral(" | ") + a->text(QAccessible::Description);
            QVERIFY2(!names.contains(heard), qPrintable(heard));
            names << heard;
        }
        // Keeps the test from passing because the loop found few controls or none.
        QVERIFY(names.size() > 10);
    }
};

QTEST_MAIN(TestSatellitesWindow)
#include "tst_satellites_window.moc"
