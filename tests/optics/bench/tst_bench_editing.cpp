// Editing the bench: buttons and their guards, "VALIDATION", measuring with
// the mouse, dragging letters, and scheme files (golden bytes, round trip,
// refused files).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "optics/bench/bench_window.h"
#include "shell/drawing/surface.h"
#include "tests/optics/bench/bench_fixture.h"
#include "tests/support/window_fixture.h"

using namespace soravel;
using soravel::optics::BenchState;
using soravel::optics::Scheme;

namespace {

// A bench window of fixed size with shorthand for pressing its buttons by name. Each test, and
// each data row, builds its own, so ticked boxes, typed text and scripted dialog answers do not
// carry over from one case to the next.
struct Fixture : test::BenchFixture {
    Fixture()
    {
        // The window size decides the size of the drawing table, and so the scales that the tests
        // expect as numbers, such as 997 / 5 across and 341 / 0.4 upwards. Another size here would
        // break those values and the golden file.
        show({1024, 768});
    }
    // Qt ignores click() on a disabled button, so a test that presses one sees an unchanged value
    // and not an error.
    void click(const char* name) { button(name)->click(); }
    void clicks(const char* name, int n)
    {
        for (int i = 0; i < n; ++i)
            click(name);
    }
};

// The golden scheme of the bench after load with "Lentille 1" ticked, built by
// hand from the format: tagged records (2, value), singles as IEEE bit patterns.
QByteArray goldenScheme()
{
    // 55 records of 128 bytes make 7040 bytes. The zero fill matters: a tagged record sets its
    // first 4 bytes and so does a single, and the rest of each record must compare equal as zeros.
    QByteArray bytes(55 * 128, '\0');
    auto tagged = [&](int record, int value) {
        // Records are numbered from 1, so record 1 starts at byte 0 and record 29 at 128 * 28 =
        // 3584.
        const int at = 128 * (record - 1);
        bytes[at] = 2;
        bytes[at + 1] = 0;
        // The value is 16 bits, low byte first, after the two tag bytes.
        bytes[at + 2] = char(value & 0xff);
        bytes[at + 3] = char((value >> 8) & 0xff);
    };
    // A single has no tag: its 4 bytes, low byte first, start the record. For 0x3f800000 they are
    // 00 00 80 3f.
    auto single = [&](int record, quint32 bits) {
        const int at = 128 * (record - 1);
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((bits >> (8 * i)) & 0xff);
    };
    // Every box record starts as unticked; the four calls below then overwrite those that are
    // ticked.
    for (int r = 1; r <= 28; ++r)
        tagged(r, 0);
    tagged(10, 1); // Check11: optical centres
    tagged(11, 1); // Check12: object focal points
    tagged(12, 1); // Check13: image focal points
    tagged(20, 1); // Checklentille(1)
    const quint32 singles[17] = {
        0xbf800000, 0x3f800000, // xmin -1, xmax 1
        0xbe4ccccd, 0x3e4ccccd, // ymin -0.2, ymax 0.2
        0x44552000,             // echellehauteur 341 / 0.4 = 852.5
        0xbf000000, 0x3d4ccccd, // abscisseA -0.5, tailleAB 0.05
        0x00000000, 0x3e4ccccd, 0x3dcccccd, // lens 1: 0, 0.2, 0.1
        0x3f000000, 0x3e4ccccd, 0x3dcccccd, // lens 2: 0.5, 0.2, 0.1
        0x3f400000, 0x3e000000, 0x3dcccccd, // eye: 0.75, 0.125, 0.1
        0x3f19999a,                         // screen 0.6
    };
    // The 17 singles fill records 29 to 45, straight after the 28 boxes and before the tagged
    // record 46. Their order in the array is the order in the file.
    for (int i = 0; i < 17; ++i)
        single(29 + i, singles[i]);
    tagged(46, 0); // objetpresent
    tagged(47, 0); // rayonsdemandes
    tagged(48, 1); // etape: one element, automatic tracing
    tagged(49, 1);
    tagged(50, 1);
    tagged(51, 1);
    // The colours are whole numbers stored as singles: 255, 255 * 256 and 255 * 65536. The largest
    // would not fit the 16-bit value of a tagged record, and a single holds all three exactly.
    single(52, 0x437f0000); // red 255
    single(53, 0x477f0000); // green 65280
    single(54, 0x4b7f0000); // blue 16711680
    tagged(55, 0);
    return bytes;
}

// A file that cannot be opened reads as empty, so a comparison with the golden bytes fails instead
// of passing unnoticed.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, so this helper must return void, and after a
// failure here the calling test still runs on. The file is closed when f goes out of scope, so the
// bytes are on disk before the bench opens it.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot whose name ends in _data fills
// the table of rows for the slot of the same name without the ending, which then runs once per row
// and reads its row with QFETCH.
class TestBenchEditing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void buttons()
    {
        // The steps follow from the defaults: focal length and position move by .02 (.2 to .22,
        // and 0 to -.2 in ten clicks), the lens radius by .01 (.1 to .09).
        Fixture f;
        BenchWindow& w = f.window();
        f.check("Checklentille", 1)->setChecked(true);
        f.click("plusfoc(1)");
        QCOMPARE(f.text("tfocale", 1)->text(), QStringLiteral(" .22"));
        f.clicks("moinspos(1)", 10);
        QCOMPARE(f.text("position", 1)->text(), QStringLiteral("-.2"));
        f.click("moinsrayonl(1)");
        QCOMPARE(f.text("Rayonlentille", 1)->text(), QStringLiteral(" .09"));

        // The eye at its defaults: "+" changes nothing, "-" stops above half the distance.
        f.check("Checklentille", 3)->setChecked(true);
        f.click("plusfoc(3)");
        QCOMPARE(f.text("tfocale", 3)->text(), QStringLiteral(" .125"));
        f.click("moinsfoc(3)");
        QCOMPARE(f.text("tfocale", 3)->text(), QStringLiteral(" .105"));
        // Two of these five clicks take effect: .105, .085, .065. The next would give .045, below
        // half the retina distance (.125 / 2 = .0625), so the value stays at .065.
        f.clicks("moinsfoc(3)", 5);
        QCOMPARE(f.text("tfocale", 3)->text(), QStringLiteral(" .065"));

        // The retina distance never goes below 0: the step is undone.
        w.mutableState().distanceretine = 0.01f;
        f.click("moinscrisret");
        QCOMPARE(w.state().distanceretine, 0.01f);

        // The vertical zoom: a factor per click.
        const double k = w.state().echellehauteur;
        // The zoom multiplies the scale, so from the default 852.5 one click gives 937.75, and
        // further clicks compound instead of adding a fixed amount.
        f.click("plusky");
        QCOMPARE(w.state().echellehauteur, k * 1.1);
    }

    void inclination()
    {
        Fixture f;
        BenchWindow& w = f.window();
        QVERIFY(!f.button("Command2")->isEnabled());
        // Ticking this box puts the object at a great distance (abscisseA becomes -1000, as
        // openOnAnotherBench checks) and makes the inclination button usable; it is disabled
        // before.
        f.check(17)->setChecked(true);
        QCOMPARE(f.text("tetaText")->text(), QStringLiteral(" .1"));
        f.click("Command2");
        QCOMPARE(f.text("tetaText")->text(), QStringLiteral(" .11"));
        // The object's height follows from the inclination and the distance: 0.11 * 1000 = 110.
        QCOMPARE(w.state().tailleAB, 110.0);
    }

    void precisionList()
    {
        Fixture f;
        BenchWindow& w = f.window();
        f.check("Checklentille", 1)->setChecked(true);
        QCOMPARE(f.precisionList()->count(), 3);
        // The signal is emitted by hand because QComboBox sends activated() on a user's choice,
        // not when code changes the current index.
        emit f.precisionList()->activated(0);
        // The first entry is a tenth of the visible span: 2 / 10 = 0.2 here, and .5 for the span
        // of 5 in validationKeepsAPossibleView. The buttons then use it as their step, so the
        // focal length goes from .2 to .4.
        QCOMPARE(w.state().precision, 0.2);
        f.click("plusfoc(1)");
        QCOMPARE(f.text("tfocale", 1)->text(), QStringLiteral(" .4"));
    }

    void validation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("position");
        QTest::newRow("comma ends the number") << "1,5" << 1.0;
        QTest::newRow("letters read 0") << "abc" << 0.0;
        QTest::newRow("typed digits are kept") << "0.12345" << 0.12345;
        // 1e400 is beyond the range of a double. It must leave the old value alone, unlike
        // letters, which give 0.
        QTest::newRow("too large keeps the value") << "1e400" << 0.3;
    }
    void validation()
    {
        QFETCH(QString, typed);
        QFETCH(double, position);
        Fixture f;
        BenchWindow& w = f.window();
        f.check("Checklentille", 1)->setChecked(true);
        // Written straight into the state, 0.3 differs from the default position 0. That separates
        // "kept the old value" from "read as 0" in the rows below.
        w.mutableState().positionlentille[1] = 0.3;
        f.text("position", 1)->setText(typed);
        QTest::keyClick(f.text("position", 1), Qt::Key_Return); // the default button
        QCOMPARE(w.state().positionlentille[1], position);
    }

    void validationKeepsAPossibleView()
    {
        Fixture f;
        BenchWindow& w = f.window();
        f.check(19)->setChecked(true);
        // Equal limits would give a span of 0, and the horizontal scale divides by the span. The
        // bench must refuse the pair and keep -1 and 1.
        f.text("Xmintext")->setText(QStringLiteral("2"));
        f.text("Xmaxtext")->setText(QStringLiteral("2"));
        f.click("valider");
        QCOMPARE(w.state().xmin, -1.0);
        QCOMPARE(w.state().xmax, 1.0);
        f.text("Xmintext")->setText(QStringLiteral("-2"));
        f.text("Xmaxtext")->setText(QStringLiteral("3"));
        f.click("valider");
        // The new span is 3 - (-2) = 5, over a table 997 units wide. The precision list must be
        // rebuilt from it as well, hence the .5 below.
        QCOMPARE(w.state().echellebanc, 997 / 5.0);
        QCOMPARE(f.precisionList()->itemText(0), QStringLiteral(" .5"));
        // The eye's focal length never exceeds the retina distance.
        f.check("Checklentille", 3)->setChecked(true);
        f.text("tfocale", 3)->setText(QStringLiteral("0.3"));
        f.click("valider");
        // The typed 0.3 is cut down to the retina distance, 0.125, which the state keeps in single
        // precision.
        QCOMPARE(w.state().focale[3], double(0.125f));
    }

    void measureWithTheMouse()
    {
        Fixture f;
        BenchWindow& w = f.window();
        Surface* t = &f.table;
        SceneLabel* curseur = f.label(QStringLiteral("curseur"));
        // The signals are emitted directly, with positions in the table's own scale units. The
        // centre of the table is x = 0, y = 0 because the default limits are symmetric.
        emit t->mousePressed(Qt::RightButton, QPointF(t->scaleWidth() / 2, t->scaleHeight() / 2));
        QCOMPARE(curseur->text(), QStringLiteral(" x =  0 m    y =  0 m"));
        QVERIFY(curseur->isVisibleTo(&w));
        emit t->mouseMoved(Qt::LeftButton, QPointF(t->scaleWidth(), t->scaleHeight() / 2));
        // The text written during a drag ends with a blank, the one written on a press does not.
        // The comparisons are exact, so the two forms must stay different.
        QCOMPARE(curseur->text(), QStringLiteral(" x =  1 m    y =  0 m "));
        // Near the right edge the measure stands left of the pointer.
        QVERIFY(curseur->position().x() + curseur->designSize().width() <= t->scaleWidth() + 1e-9);
        emit t->mouseMoved(Qt::NoButton, QPointF(10, 10));
        QVERIFY(!curseur->isVisibleTo(&w));
        // A move redraws the figure over itself, without clearing.
        f.check(19)->setChecked(true);
        // The recorded operations are emptied just before the move, so the loop looks at what the
        // move itself draws.
        t->clearOperations();
        emit t->mouseMoved(Qt::NoButton, QPointF(10, 10));
        // Without this check the loop below would pass on an empty list, even if the move drew
        // nothing.
        QVERIFY(!t->operations().empty());
        for (const auto& op : t->operations())
            QVERIFY(op.kind != SurfaceOp::Clear);
    }

    // An image's letter is shown as soon as any one kind of ray is asked
    // for, whichever it is.
    void imageLetterWithAnyOneRayKind_data()
    {
        QTest::addColumn<int>("box");
        for (int k = 1; k <= 5; ++k)
            QTest::addRow("Check%d", k) << k;
    }
    void imageLetterWithAnyOneRayKind()
    {
        QFETCH(int, box);
        Fixture f;
        BenchWindow& w = f.window();
        f.check("Checklentille", 1)->setChecked(true);
        f.check(10)->setChecked(true);
        f.check("Check20", 1)->setChecked(true);
        SceneLabel* a1 = f.label(QStringLiteral("Aimagelabel(1)"));
        // Lens, object and letter box are all ticked, yet the letter must still be hidden: a ray
        // kind is the last condition. Each row starts from a new bench, so the box under test is
        // the one that shows it.
        QVERIFY(!a1->isVisibleTo(&w));
        f.check(box)->setChecked(true);
        QVERIFY(a1->isVisibleTo(&w));
    }

    void measureALetter()
    {
        Fixture f;
        BenchWindow& w = f.window();
        f.check("Checklentille", 1)->setChecked(true);
        f.check(10)->setChecked(true);
        f.check(4)->setChecked(true);
        f.check("Check20", 1)->setChecked(true);
        SceneLabel* a1 = f.label(QStringLiteral("Aimagelabel(1)"));
        QVERIFY(a1->isVisibleTo(&w));
        SceneLabel* readout = f.label(QStringLiteral("curseur"));
        // An x measure stands on the axis, half way down the table.
        const QRectF area = f.table.contentArea();
        // QRect::bottom() is one less than the true lower edge, hence the + 1; one pixel is
        // allowed for rounding. The lambda reads the geometry at each call, since every press can
        // move the label.
        const auto onTheAxis = [&] { return std::abs(readout->geometry().bottom() + 1 - area.center().y()) <= 1; };
        QTest::mousePress(a1, Qt::LeftButton, {}, QPoint(2, 2));
        // The thin lens formula gives the value: the object is at -.5 and the focal length is .2,
        // so 1 / .2 - 1 / .5 = 3 and the image stands at 1 / 3 = .3333. The object focal point
        // pressed below is at 0 - .2.
        QCOMPARE(readout->text(), QStringLiteral(" x =  .3333 m "));
        QVERIFY(onTheAxis());
        QTest::mouseRelease(a1, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!readout->isVisibleTo(&w));
        QTest::mousePress(f.label(QStringLiteral("Flabel(1)")), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(readout->text(), QStringLiteral(" x = -.2 m "));
        QVERIFY(onTheAxis());
    }

    // The measure off the axis, on a press and along a left drag: both
    // coordinates read back through the mapping, y upwards.
    void measureOffTheAxis_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("moved"); // at the mirror point (-x, -y)
        QTest::newRow("left, above the axis") << -0.75 << 0.1 << " x = -.75 m    y =  .1 m"
                                              << " x =  .75 m    y = -.1 m ";
        QTest::newRow("right, below the axis") << 0.25 << -0.15 << " x =  .25 m    y = -.15 m"
                                               << " x = -.25 m    y =  .15 m ";
    }
    void measureOffTheAxis()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, pressed);
        QFETCH(QString, moved);
        Fixture f;
        BenchWindow& w = f.window();
        Surface* t = &f.table;
        const BenchState& s = w.state();
        // The inverse of the mapping the readout uses. With the default scales, (-0.75, 0.1)
        // becomes x = 0.25 * 498.5 = 124.625 and y = 170.5 - 85.25 = 85.25. The subtraction turns
        // y upwards, as table coordinates grow downwards.
        auto at = [&](double bx, double by) {
            return QPointF((bx - s.xmin) * s.echellebanc, t->scaleHeight() / 2 - by * s.echellehauteur);
        };
        SceneLabel* curseur = f.label(QStringLiteral("curseur"));
        emit t->mousePressed(Qt::LeftButton, at(x, y));
        QCOMPARE(curseur->text(), pressed);
        // Dragged to the mirror point: its text follows, with the drag's trailing blank.
        emit t->mouseMoved(Qt::LeftButton, at(-x, -y));
        QCOMPARE(curseur->text(), moved);
    }

    // A press on a letter shows its own measure: F' at O + f', an image's B
    // letter its height, its C letter the opposite height.
    void measureMoreLetters_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("text");
        QTest::newRow("F'1") << "Fplabel(1)" << " x =  .2 m ";
        // The image at .3333 of an object at -.5 is enlarged by .3333 / -.5 = -.6667, so the
        // height .05 becomes -.0333: upside down, with B below the axis and C above it.
        QTest::newRow("B1, below the axis") << "Bimagelabel(1)" << " y = -.0333 m ";
        QTest::newRow("C1, its mirror") << "Cimagelabel(1)" << " y =  .0333 m ";
    }
    void measureMoreLetters()
    {
        QFETCH(QString, letter);
        QFETCH(QString, text);
        Fixture f;
        BenchWindow& w = f.window();
        f.action("Objetcentre")->trigger();
        f.check("Checklentille", 1)->setChecked(true);
        f.check(10)->setChecked(true);
        f.check(4)->setChecked(true);
        f.check("Check9", 1)->setChecked(true);
        f.check("Check21", 1)->setChecked(true);
        SceneLabel* l = f.label(letter);
        // A hidden letter would make the press below meaningless, so a missing box is caught here
        // and not as a wrong text.
        QVERIFY(l->isVisibleTo(&w));
        QTest::mousePress(l, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f.label(QStringLiteral("curseur"))->text(), text);
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(2, 2));
    }

    // New limits typed and validated: the graduation letters read the new
    // span, to 3 decimals, under their ticks.
    void graduationsAfterNewLimits()
    {
        Fixture f;
        BenchWindow& w = f.window();
        f.check(19)->setChecked(true);
        f.check(7)->setChecked(true);
        f.text("Xmintext")->setText(QStringLiteral("-1"));
        f.text("Xmaxtext")->setText(QStringLiteral("1.5"));
        f.click("valider");
        QCOMPARE(w.state().xmax, 1.5);
        // The span of 2.5 is cut into 20 steps of .125, starting at -1. Letter 19 reads 1.375, so
        // the right limit 1.5 has no letter. Positive numbers and 0 carry a leading blank in place
        // of the sign, and the 0 before the point is dropped.
        const QStringList expected = {"-1",   "-.875", "-.75", "-.625", "-.5",  "-.375", "-.25",
                                      "-.125", " 0",    " .125", " .25", " .375", " .5",   " .625",
                                      " .75",  " .875", " 1",    " 1.125", " 1.25", " 1.375"};
        const double W = f.table.scaleWidth(), H = f.table.scaleHeight();
        for (int i = 0; i < 20; ++i) {
            SceneLabel* g = f.label(QStringLiteral("gradulabel(%1)").arg(i));
            QCOMPARE(g->text(), expected[i]);
            QVERIFY(g->isVisibleTo(&w));
            // Each letter is centred on its tick at W * i / 20, so half its width is taken off.
            // Vertically it starts at 41/80 of the height, just under the axis at 40/80.
            QVERIFY(std::abs(g->position().x() - (W * i / 20 - g->designSize().width() / 2)) < 1e-6);
            QVERIFY(std::abs(g->position().y() - 41 * H / 80) < 1e-6);
        }
    }

    void dragging()
    {
        Fixture f;
        BenchWindow& w = f.window();
        Surface* t = &f.table;
        // A reference, not a copy: the comparisons below must see the state as each drag leaves
        // it.
        const BenchState& s = w.state();
        f.check("Checklentille", 3)->setChecked(true);
        f.check(10)->setChecked(true);
        // "O3" moves the crystalline lens and the retina together.
        auto* o3 = f.label(QStringLiteral("Olabel(3)"));
        QVERIFY(o3->isDraggable());
        emit t->dragOver(o3, QPointF(600, 100));
        // The drop position is the label's left edge, while the lens goes to the label's centre,
        // so half the width is added before converting to bench units. The retina label below is
        // placed by its left edge, with no such correction.
        const double x3 = s.xmin + (600 + o3->designSize().width() / 2) / s.echellebanc;
        QCOMPARE(s.positionlentille[3], x3);
        QCOMPARE(f.label(QStringLiteral("retinelabel"))->position().x(),
                 s.echellebanc * (x3 + s.distanceretine - s.xmin));
        // The expected text is a blank, a point and the thousandths of x3. This form fits only
        // while x3 lies between .1 and 1 and its last digit is not 0, since the field drops
        // trailing zeros. Keep that in mind when changing the 600.
        QCOMPARE(f.text("position", 3)->text(), QString::fromStdString(" .") + QString::number(std::lround(x3 * 1000)));
        // "A" and "B" by the formulas.
        auto* a = f.label(QStringLiteral("Alabel"));
        emit t->dragOver(a, QPointF(200, 170));
        QCOMPARE(s.abscisseA, s.xmin + (200 + a->designSize().width() / 2) / s.echellebanc);
        QCOMPARE(a->position().x(), 200.0);
        emit t->dragOver(f.label(QStringLiteral("Blabel")), QPointF(200, 100));
        // The height of B is measured from the axis up to the label's top edge, with no half
        // height added: (170.5 - 100) / 852.5 is about .0827.
        QCOMPARE(s.tailleAB, (t->scaleHeight() / 2 - 100) / s.echellehauteur);
        // The drag refresh hides nothing: the graduations stay as they were.
        QVERIFY(!f.label(QStringLiteral("gradulabel(0)"))->isVisibleTo(&w));
    }

    void goldenFile()
    {
        Fixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("schema.opt"));
        f.check("Checklentille", 1)->setChecked(true);
        // The script answers the file dialogs with these texts in turn and records each question
        // in asked, so no real dialog opens.
        f.script.texts = {path};
        QAction* save = f.action("enregistre");
        save->trigger();
        QCOMPARE(f.script.asked.at(0).kind, ScriptedDialogs::Question::Save);
        QCOMPARE(f.script.asked.at(0).text, QStringLiteral("*.opt (*.opt)"));
        QCOMPARE(readAll(path), goldenScheme());
    }

    void saveThenOpen()
    {
        Fixture f;
        BenchWindow& w = f.window();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cours"));
        for (int i = 1; i <= 2; ++i)
            f.check("Checklentille", i)->setChecked(true);
        for (int n : {10, 24, 19, 7, 6, 15})
            f.check(n)->setChecked(true);
        // The zoom moves the vertical scale off its default, so the reopened figure can match only
        // if the scale really came from the file.
        f.button("plusky")->click();
        const Scheme before = w.currentScheme();
        Surface* t = &f.table;
        t->clearOperations();
        w.fullRefresh();
        // A copy, because the operations are cleared again before the second drawing. Both figures
        // are taken in the same way, emptied first and then fully refreshed, so that they can be
        // compared one to one.
        const std::vector<SurfaceOp> figure = t->operations();

        f.script.texts = {path, path};
        f.action("enregistre")->trigger();
        QVERIFY(QFile::exists(path)); // exactly the typed name: no extension added
        QVERIFY(!QFile::exists(path + QStringLiteral(".opt")));
        // The reset between saving and opening makes sure that the boxes compared next were
        // restored by the file and not simply left in place.
        w.resetBench();
        f.action("Ouvri")->trigger();
        QCOMPARE(w.currentScheme().boxes, before.boxes);
        t->clearOperations();
        w.fullRefresh();
        const std::vector<SurfaceOp>& after = t->operations();
        QCOMPARE(after.size(), figure.size());
        // Points may differ by a small amount, as the file keeps in single precision what the
        // bench computes in double. The equal sizes checked above keep the index i valid in both
        // lists.
        for (size_t i = 0; i < after.size(); ++i)
            for (size_t k = 0; k < after[i].points.size(); ++k)
                QVERIFY(QLineF(after[i].points[k], figure[i].points[k]).length() < 0.01);
    }

    void openOnAnotherBench()
    {
        QTemporaryDir dir;
        const QString infinity = dir.filePath(QStringLiteral("infini.opt"));
        const QString objectOnly = dir.filePath(QStringLiteral("objet.opt"));
        {
            // The two schemes are written by a bench that is destroyed at the end of this block,
            // so whatever the later benches show must come from the files or from their own
            // settings.
            Fixture f;
            f.check("Checklentille", 1)->setChecked(true);
            f.check(17)->setChecked(true);
            f.clicks("Command2", 2); // inclinaison 0.12
            f.window().mutableState().traceautomatique = false; // rays traced step by step
            f.script.texts = {infinity};
            f.action("enregistre")->trigger();
            f.check(17)->setChecked(false);
            f.check(10)->setChecked(true);
            // Box 8 is unticked before saving, so the file holds it as 0. When it is found ticked
            // after opening, that is an effect of restoring box 10 and not of the stored value.
            f.check(8)->setChecked(false);
            f.script.texts = {objectOnly};
            f.action("enregistre")->trigger();
        }
        Fixture f;
        BenchWindow& w = f.window();
        // These four settings differ from the defaults on purpose: had opening reset them or
        // overwritten them, the checks at the end would show it.
        w.mutableState().distanceretine = 0.2f;
        w.mutableState().precision = 0.002;
        f.action("Objetcentre")->trigger();
        f.check("Check21", 1)->setChecked(true);
        f.script.texts = {infinity};
        f.action("Ouvri")->trigger();
        QCOMPARE(w.state().abscisseA, -1000.0);
        // Two clicks gave an inclination of .12, so the height is .12 * 1000 = 120. It is compared
        // with 120 as a single because it has passed through the file.
        QCOMPARE(w.state().tailleAB, double(120.0f));
        QCOMPARE(f.text("tetaText")->text(), QStringLiteral(" .1")); // until its buttons are used again
        QVERIFY(!w.state().traceautomatique);
        // What a scheme does not hold stays the bench's.
        QCOMPARE(w.state().distanceretine, 0.2f);
        QCOMPARE(w.state().precision, 0.002);
        QVERIFY(w.state().objetABC);
        QVERIFY(f.check("Check21", 1)->isChecked());

        Fixture g;
        g.script.texts = {objectOnly};
        g.action("Ouvri")->trigger();
        QVERIFY(g.check(10)->isChecked());
        QVERIFY(g.check(8)->isChecked()); // ticked again by "Objet AB"
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = goldenScheme();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one short record") << good.left(127);
        // The full file has 7040 bytes, so this one lacks only the last padding byte. The length
        // must be exact, even though no value is missing.
        QTest::newRow("one byte short") << good.left(7039);
        QByteArray tag3 = good;
        // The first byte of record 5, a box record, whose tag must be 2.
        tag3[128 * 4] = 3;
        QTest::newRow("tag 3") << tag3;
        // Replaces the first single, xmin in record 29, in a fresh copy, so each row differs from
        // the good file by this one value.
        auto withSingle = [&good](quint32 bits) {
            QByteArray b = good;
            for (int i = 0; i < 4; ++i)
                b[128 * 28 + i] = char((bits >> (8 * i)) & 0xff);
            return b;
        };
        // A NaN needs its own row: every ordering comparison with it is false, so a plain check of
        // the limits' order may not stop it.
        QTest::newRow("NaN") << withSingle(0x7fc00000);
        QTest::newRow("+Inf") << withSingle(0x7f800000);
        QTest::newRow("-Inf") << withSingle(0xff800000);
        // 0x3f800000 is 1, the value of xmax in the next record. Each number is valid alone, but
        // the span is 0.
        QTest::newRow("xmin = xmax") << withSingle(0x3f800000);
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        Fixture f;
        BenchWindow& w = f.window();
        // The bench is moved off its defaults first, so a half-applied file or a reset would show
        // up in the comparisons.
        f.check("Checklentille", 2)->setChecked(true);
        f.check(19)->setChecked(true);
        const Scheme before = w.currentScheme();
        // Copied by value, so it keeps the state from before the attempt.
        const BenchState state = w.state();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("faux.opt"));
        writeAll(path, bytes);
        f.script.texts = {path};
        f.action("Ouvri")->trigger();
        QCOMPARE(f.script.asked.back().title, QStringLiteral("Ouvrir"));
        QCOMPARE(w.currentScheme().boxes, before.boxes);
        QCOMPARE(w.currentScheme().singles, before.singles);
        QCOMPARE(w.state().positionlentille, state.positionlentille);
    }

    void missingFileAndFailedSave()
    {
        Fixture f;
        QTemporaryDir dir;
        f.script.texts = {dir.filePath(QStringLiteral("absent.opt"))};
        f.action("Ouvri")->trigger();
        QCOMPARE(f.script.asked.back().title, QStringLiteral("Ouvrir"));
        // The folders in this path do not exist, and opening a file for writing does not create
        // them, so the save has to fail.
        f.script.texts = {dir.filePath(QStringLiteral("pas/de/dossier.opt"))};
        f.action("enregistre")->trigger();
        QCOMPARE(f.script.asked.back().title, QStringLiteral("Enregistrer"));
        // Cancelled dialogs do nothing.
        const size_t asked = f.script.asked.size();
        // The script has no text left to give, which stands for a cancelled dialog. One more
        // question is expected, not two, as no error message should follow.
        f.action("enregistre")->trigger();
        QCOMPARE(f.script.asked.size(), asked + 1); // only the file dialog
    }
};

// Supplies main() with an application object, which the widgets need. The .moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestBenchEditing)
#include "tst_bench_editing.moc"
