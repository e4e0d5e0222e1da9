// The bench without a mouse: a lesson driven by keys alone from the home
// window, and the arrows on a focused letter moving it as a drag does (the
// same drag-over, the same refusal when the pointer would leave the surface);
// and what a listener hears of the letters and graduations.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "app/catalogue.h"
#include "optics/bench/bench_window.h"
#include "shell/drawing/surface.h"
#include "shell/forms/number_format.h"
#include "shell/windows/catalogue_label.h"
#include "shell/windows/home_window.h"
#include "tests/optics/bench/bench_fixture.h"

using namespace soravel;
using soravel::optics::BenchState;

namespace {

// A key as the keyboard sends it: to the open menu when there is one, to the
// focused control otherwise.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    QVERIFY(to);
    QTest::keyClick(to, key, modifiers);
}

// Tab until `target` has the focus (false when a whole round never reaches it).
bool tabTo(const QWidget* target)
{
    for (int i = 0; i < 300 && QApplication::focusWidget(); ++i) {
        if (QApplication::focusWidget() == target)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return false;
}

// What a listener hears of a control.
QString nameOf(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); }

// The bench shown at the design size, some letters on it.
struct Fixture : test::BenchFixture {
    Fixture()
    {
        show({1024, 768});
        QApplication::setActiveWindow(&window());
        for (int i = 1; i <= 2; ++i)
            check("Checklentille", i)->setChecked(true);
        for (int n : {10, 24, 4})
            check(n)->setChecked(true);
        action("Objetcentre")->trigger();
    }
};

} // namespace

class TestBenchKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    // Opened from the home window, a lens placed and its position typed, its
    // centre moved with the arrows, an image read back as a listener hears it,
    // and the bench left through the menu bar: keys only.
    void lessonWithKeysOnly()
    {
        ScriptedDialogs script;
        script.answers = {Answer::Yes};
        HomeWindow home(catalogueEntries());
        home.show();
        QApplication::setActiveWindow(&home);
        QVERIFY(tabTo(home.entryLabel(QStringLiteral("Label3"))));
        press(Qt::Key_Return);
        auto* bench = home.findChild<BenchWindow*>();
        QVERIFY(bench && bench->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(bench));
        const BenchState& s = bench->state();

        // A lens, the object, a ray and every point; the lens at 0.1 m.
        for (const char* name : {"Checklentille(1)", "Check10", "Check4", "Check16"}) {
            auto* box = bench->findChild<QCheckBox*>(QString::fromLatin1(name));
            QVERIFY2(tabTo(box), name);
            press(Qt::Key_Space);
            QVERIFY2(box->isChecked(), name);
        }
        auto* position = bench->findChild<QLineEdit*>(QStringLiteral("position(1)"));
        QVERIFY(tabTo(position));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.1"));
        press(Qt::Key_Return); // "VALIDATION", the window's default button
        QCOMPARE(s.positionlentille[1], 0.1);

        // O1 three "Précision" steps to the right, as three short drags.
        auto* o1 = bench->findChild<SceneLabel*>(QStringLiteral("Olabel(1)"));
        QVERIFY(tabTo(o1));
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Right);
        QVERIFY(qAbs(s.positionlentille[1] - (0.1 + 3 * s.precision)) < 1e-9);
        QCOMPARE(position->text(), roundedText(s.positionlentille[1], 3));
        QCOMPARE(nameOf(o1), QStringLiteral("Centre optique O1 : x = %1 m")
                                    .arg(roundedText(s.positionlentille[1], 3).trimmed()));

        // A1 focused shows its abscissa; heard, it obeys 1/OA' - 1/OA = 1/f.
        auto* a1 = bench->findChild<SceneLabel*>(QStringLiteral("Aimagelabel(1)"));
        QVERIFY(tabTo(a1));
        const QString heard = nameOf(bench->findChild<SceneLabel*>(QStringLiteral("curseur")));
        QVERIFY2(heard.startsWith(QStringLiteral("Mesure sous le pointeur : x = ")), qPrintable(heard));
        const double xImage = heard.section(QLatin1Char(' '), -2, -2).toDouble();
        const double O = s.positionlentille[1];
        const double expected = O + 1 / (1 / s.focale[1] + 1 / (s.abscisseA - O));
        QVERIFY2(qAbs(xImage - expected) < 1e-4, qPrintable(heard));
        QCOMPARE(nameOf(a1), QStringLiteral("Image A1 : x = %1 m").arg(roundedText(s.ximage[1], 4).trimmed()));

        // F10, "Fichier" opened, up to its last entry "Quitter", Enter, "Oui".
        press(Qt::Key_F10);
        press(Qt::Key_Down);
        QVERIFY(QApplication::activePopupWidget());
        press(Qt::Key_Up);
        QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget())->activeAction()->objectName(),
                 QStringLiteral("Quitte"));
        press(Qt::Key_Return);
        QCOMPARE(script.asked.size(), size_t(1));
        QCOMPARE(script.asked[0].text, QStringLiteral("Voulez-vous quitter << Banc d'optique >> ?"));
        QVERIFY(!bench->isVisible());
    }

    // Each dragged letter steps by the "Précision" along what it sets, through
    // the surface's drag-over (one per key), and not across it.
    void arrowsMoveAsADrag_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("field"); // 0 abscisseA, 1 tailleAB, 2 positionecran, 3 positionlentille(2)
        QTest::addColumn<int>("sign");
        QTest::newRow("A right") << "Alabel" << int(Qt::Key_Right) << 0 << 1;
        QTest::newRow("A up: across") << "Alabel" << int(Qt::Key_Up) << 0 << 0;
        QTest::newRow("B up") << "Blabel" << int(Qt::Key_Up) << 1 << 1;
        QTest::newRow("C up: B down") << "Clabel" << int(Qt::Key_Up) << 1 << -1;
        QTest::newRow("B right: across") << "Blabel" << int(Qt::Key_Right) << 1 << 0;
        QTest::newRow("screen left") << "ecranlabel" << int(Qt::Key_Left) << 2 << -1;
        QTest::newRow("O2 right") << "Olabel(2)" << int(Qt::Key_Right) << 3 << 1;
        QTest::newRow("O2 down: across") << "Olabel(2)" << int(Qt::Key_Down) << 3 << 0;
    }
    void arrowsMoveAsADrag()
    {
        QFETCH(QString, letter);
        QFETCH(int, key);
        QFETCH(int, field);
        QFETCH(int, sign);
        Fixture f;
        const BenchState& s = f->state();
        auto value = [&] {
            const double fields[] = {s.abscisseA, s.tailleAB, s.positionecran, s.positionlentille[2]};
            return fields[field];
        };
        SceneLabel* l = f.label(letter);
        QVERIFY(l->isVisible());
        QSignalSpy drags(&f.table, &Surface::dragOver);
        const double before = value();
        l->setFocus(Qt::TabFocusReason);
        QTest::keyClick(l, Qt::Key(key));
        QVERIFY(qAbs(value() - (before + sign * s.precision)) < 1e-9);
        QCOMPARE(drags.size(), sign ? 1 : 0);
        QVERIFY(l->hasFocus());
    }

    // The pointer of a drag never leaves the surface: the arrows stop A's
    // letter at the surface's left edge, where the mouse would leave it.
    void arrowsStopAtTheSurfaceEdge()
    {
        Fixture f;
        const BenchState& s = f->state();
        SceneLabel* a = f.label(QStringLiteral("Alabel"));
        a->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 200; ++i)
            QTest::keyClick(a, Qt::Key_Left);
        QVERIFY(a->position().x() >= 0);
        QVERIFY(a->position().x() < s.precision * s.echellebanc);
        QVERIFY(s.abscisseA > s.xmin);
    }

    // A graduation is heard with what it graduates and its unit; a letter
    // with what it stands for and where.
    void lettersHeardWithWhatTheyAre()
    {
        Fixture f;
        f.check(19)->setChecked(true);
        f.check(7)->setChecked(true);
        QCOMPARE(nameOf(f.label(QStringLiteral("gradulabel(0)"))), QStringLiteral("Graduation des x : -1 m"));
        QCOMPARE(nameOf(f.label(QStringLiteral("gradulabel(13)"))), QStringLiteral("Graduation des x : .3 m"));
        QCOMPARE(nameOf(f.label(QStringLiteral("Clabel"))), QStringLiteral("Point C de l'objet : y = -.05 m"));
        QCOMPARE(nameOf(f.label(QStringLiteral("ecranlabel"))), QStringLiteral("Ecran : x = .6 m"));
        // The image's B and C, at heights of opposite signs, with 4 decimals:
        // from 1/OA' - 1/OA = 1/f and the magnification OA'/OA.
        const BenchState& s = f->state();
        const double O = s.positionlentille[1], xA = s.abscisseA;
        const double xImage = O + 1 / (1 / s.focale[1] + 1 / (xA - O));
        const double yB = s.tailleAB * (xImage - O) / (xA - O);
        QVERIFY(roundedText(yB, 4) != roundedText(yB, 5)); // a height the decimals change
        QCOMPARE(nameOf(f.label(QStringLiteral("Bimagelabel(1)"))),
                 QStringLiteral("Image B1 : y = %1 m").arg(roundedText(yB, 4).trimmed()));
        QCOMPARE(nameOf(f.label(QStringLiteral("Cimagelabel(1)"))),
                 QStringLiteral("Image C1 : y = %1 m").arg(roundedText(-yB, 4).trimmed()));
    }

    // A click on a letter takes no focus (it drags or measures as before); a
    // focused letter keeps the focus through a full refresh, and a letter
    // read from the keyboard shows its measure while focused.
    void focusLeavesTheMouseAlone()
    {
        Fixture f;
        BenchWindow& w = f.window();
        auto* box = f.check(19);
        box->setFocus(Qt::TabFocusReason);
        SceneLabel* o1 = f.label(QStringLiteral("Olabel(1)"));
        QTest::mousePress(o1, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(o1, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(QApplication::focusWidget(), box);

        o1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(o1, Qt::Key_Return); // "VALIDATION": the full refresh hides and shows every letter
        QCOMPARE(QApplication::focusWidget(), o1);

        SceneLabel* readout = f.label(QStringLiteral("curseur"));
        SceneLabel* f1 = f.label(QStringLiteral("Flabel(1)"));
        QVERIFY(tabTo(f1));
        QVERIFY(readout->isVisibleTo(&w));
        QCOMPARE(readout->text(), QStringLiteral(" x = ") +
                                      roundedText(w.state().positionlentille[1] - w.state().focale[1], 3) +
                                      QStringLiteral(" m "));
        QTest::keyClick(f1, Qt::Key_Return); // refreshed, still read
        QVERIFY(readout->isVisibleTo(&w));
        // A measure of the mouse ends at the release, the letter's too.
        QTest::mousePress(&f.table, Qt::LeftButton, {}, QPoint(100, 40));
        QVERIFY(readout->text().startsWith(QStringLiteral(" x = ")));
        QTest::mouseRelease(&f.table, Qt::LeftButton, {}, QPoint(100, 40));
        QCOMPARE(QApplication::focusWidget(), f1);
        QVERIFY(!readout->isVisibleTo(&w));
        QTest::keyClick(f1, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != f1);
        QVERIFY(!readout->isVisibleTo(&w));
    }
};

QTEST_MAIN(TestBenchKeyboard)
#include "tst_bench_keyboard.moc"
