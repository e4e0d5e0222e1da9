// The composition of sinusoids driven as a user would: amplitude and scale
// scroll bars, the pointer on the sum, and what the surfaces and bars show,
// checked against the sines computed here.
#include <QLabel>
#include <QTest>
#include <cmath>

#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/design_form.h"
#include "shell/forms/form_controls.h"
#include "shell/builder/form_builder.h"
#include "tests/support/drawn.h"
#include "tests/support/shown.h"
#include "tests/support/window_fixture.h"
#include "waves/sinusoids/sinusoids_window.h"

using namespace soravel;

namespace {

constexpr double kOmega = 6.3; // rad/s, the activity's fundamental

// t_k and the sum of the seven single-precision terms, computed here.
double timeOf(int k) { return 2.0 * k / 1000; }
double sumOf(const std::array<double, 8>& a, double t)
{
    double s = 0;
    for (int n = 1; n <= 7; ++n)
        s += double(float(a[size_t(n)] * std::sin(n * kOmega * t)));
    return s;
}

struct Fixture : test::WindowFixture<SinusoidsWindow> {
    Surface* sum = nullptr; // Tableau
    std::array<Surface*, 7> screens{};
    Fixture() : WindowFixture(QStringLiteral("additionsinus1"))
    {
        show();
        sum = &recorded(QStringLiteral("Tableau"));
        for (int n = 1; n <= 7; ++n)
            screens[size_t(n - 1)] = &recorded(QStringLiteral("petitécran(%1)").arg(n));
        forget();
    }
    Surface& screen(int n) const { return *screens[size_t(n - 1)]; }
    ScrollBar* amplitudeBar(int n) const { return find<ScrollBar>(QStringLiteral("VScroll1(%1)").arg(n)); }
    ScrollBar* scaleBar() const { return find<ScrollBar>(QStringLiteral("VScroll2")); }
    SceneLabel* readout() const { return find<SceneLabel>(QStringLiteral("curseur")); }
    QRectF barRect(int n) const
    {
        return window().form()->designLayout().rectOf(find<ShapeControl>(QStringLiteral("Shape1(%1)").arg(n)));
    }
    void forget() const
    {
        sum->clearOperations();
        for (Surface* s : screens)
            s->clearOperations();
    }
    // Every dot drawn on a surface since the last forget(), in logical pixels.
    static std::vector<QPointF> dots(const Surface& s)
    {
        std::vector<QPointF> out;
        for (const SurfaceOp& op : test::opsOfKind(s, SurfaceOp::Points))
            out.insert(out.end(), op.points.begin(), op.points.end());
        return out;
    }
    // The amplitudes as the scroll bars set them, read back from the bars' positions.
    std::array<double, 8> amplitudesFromBars() const
    {
        std::array<double, 8> a{};
        for (int n = 1; n <= 7; ++n)
            a[size_t(n)] = 1 - 2.0 * amplitudeBar(n)->value() / 50;
        return a;
    }
};

// Small screen n shows a_n sin(n omega t) from top (1) to bottom (-1).
void checkScreen(const Surface& s, int n, double a)
{
    const std::vector<QPointF> d = Fixture::dots(s);
    QCOMPARE(d.size(), size_t(1001));
    const double W = s.logicalWidth(), H = s.logicalHeight();
    for (int k = 0; k <= 1000; ++k) {
        const double y = float(a * std::sin(n * kOmega * timeOf(k)));
        QVERIFY2(std::abs(d[size_t(k)].x() - W * k / 1000) < 1e-3, qPrintable(QString::number(k)));
        QVERIFY2(std::abs(d[size_t(k)].y() - (H / 2 - H * y / 2)) < 1e-3, qPrintable(QString::number(k)));
    }
}

// The sum: its dot k at H/2 - g H S(t_k), in logical pixels (the scale is twips).
void checkSum(const Surface& s, const std::array<double, 8>& a, double g)
{
    const std::vector<QPointF> d = Fixture::dots(s);
    QCOMPARE(d.size(), size_t(1001));
    const double W = s.logicalWidth(), H = s.logicalHeight();
    for (int k = 0; k <= 1000; ++k) {
        QVERIFY2(std::abs(d[size_t(k)].x() - W * k / 1000) < 1e-3, qPrintable(QString::number(k)));
        QVERIFY2(std::abs(d[size_t(k)].y() - (H / 2 - g * H * sumOf(a, timeOf(k)))) < 1e-3,
                 qPrintable(QString::number(k)));
    }
}

} // namespace

class TestSinusoidsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void atLoad()
    {
        Fixture f;
        QCOMPARE(f.amplitudeBar(1)->value(), 0);
        QCOMPARE(f.amplitudeBar(1)->pageStep(), 5);
        for (int n = 2; n <= 7; ++n) {
            QCOMPARE(f.amplitudeBar(n)->value(), 25);
            QCOMPARE(f.amplitudeBar(n)->pageStep(), 2);
            QCOMPARE(f.amplitudeBar(n)->maximum(), 50);
            QCOMPARE(f.barRect(n).height(), 0.0);
        }
        QCOMPARE(f.scaleBar()->value(), 5);
        // Bar 1 stands 607.5 twips tall on the zero line at 2892.5.
        QCOMPARE(f.barRect(1).height(), 607.5);
        QCOMPARE(f.barRect(1).bottom(), 2892.5);
        QVERIFY(f.readout()->isHidden());

        // The paint of the window draws each screen once, as the all-screens redraw draws it.
        f.window().requestPaint();
        checkScreen(f.screen(1), 1, 1);
        for (int n = 2; n <= 7; ++n)
            checkScreen(f.screen(n), n, 0);
        QCOMPARE(test::opsOfKind(f.screen(1), SurfaceOp::Points)[0].colour,
                 f.window().form()->palette().color(QPalette::Text));
        std::array<double, 8> a{0, 1, 0, 0, 0, 0, 0, 0};
        checkSum(*f.sum, a, 0.25);
        // Its peak stands a quarter of the height above the axis.
        const std::vector<QPointF> d = Fixture::dots(*f.sum);
        const double top = std::min_element(d.begin(), d.end(), [](QPointF p, QPointF q) { return p.y() < q.y(); })->y();
        const double H = f.sum->logicalHeight();
        QVERIFY(std::abs((H / 2 - top) - H / 4) < 1e-3);
    }

    // The axis first, black and 1 px wide, across the middle; then white dots 2 px wide.
    void sumSurfaceLook()
    {
        Fixture f;
        f.sum->requestPaint();
        const auto& ops = f.sum->operations();
        QCOMPARE(ops.size(), size_t(3));
        QCOMPARE(ops[0].kind, SurfaceOp::Clear);
        QCOMPARE(ops[0].colour, QColor(0, 128, 0));
        const double W = f.sum->logicalWidth(), H = f.sum->logicalHeight();
        QVERIFY(test::lineFrom(ops, {0, H / 2}, {W, H / 2}, 1e-3));
        QCOMPARE(ops[1].colour, QColor(0, 0, 0));
        QCOMPARE(ops[1].width, 1);
        QCOMPARE(ops[2].kind, SurfaceOp::Points);
        QCOMPARE(ops[2].colour, QColor(255, 255, 255));
        QCOMPARE(ops[2].width, 2);
        QCOMPARE(f.screen(1).operations().size(), size_t(0)); // a surface's paint draws that surface only
    }

    // A resize (here to a 4K screen) leaves no screen blank: the sum's top
    // and the fundamental's top are still drawn where the sines put them.
    void resizeLeavesNothingBlank()
    {
        Fixture f;
        f.window().resize(3840, 2160);
        QCoreApplication::processEvents(); // the layer's deferred paint after a resize
        const double H = f.sum->logicalHeight(), W = f.sum->logicalWidth();
        const double y = H / 2 - 0.25 * H * double(float(std::sin(kOmega * timeOf(125))));
        QCOMPARE(QColor(f.sum->pixelAt({W * 125 / 1000 + 0.5, y + 0.5})), QColor(255, 255, 255));
        const Surface& s = f.screen(1);
        const double ys = s.logicalHeight() / 2.0 * (1 - double(float(std::sin(kOmega * timeOf(125)))));
        QCOMPARE(QColor(s.pixelAt({s.logicalWidth() * 125 / 1000.0 + 0.2, ys + 0.2})),
                 f.window().form()->palette().color(QPalette::Text));
        QCOMPARE(QColor(s.pixelAt({s.logicalWidth() * 125 / 1000.0 + 0.2, ys + 20})),
                 f.window().form()->palette().color(QPalette::Base));
    }

    // Any amplitude change clears and redraws the seven screens and the sum.
    void amplitudeChange_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("top");
        QTest::newRow("3fo at the bottom: -1, its bar hangs") << 3 << 50 << -1.0 << 2892.5;
        QTest::newRow("7fo at the top: 1, its bar stands") << 7 << 0 << 1.0 << 2285.0;
        QTest::newRow("fo one step down: 0.96") << 1 << 1 << 0.96 << 2892.5 - 583.2;
        QTest::newRow("2fo one step below the middle") << 2 << 26 << -0.04 << 2892.5;
    }
    void amplitudeChange()
    {
        QFETCH(int, n);
        QFETCH(int, position);
        QFETCH(double, a);
        QFETCH(double, top);
        Fixture f;
        f.amplitudeBar(n)->setValue(position);
        QVERIFY(std::abs(f.window().state().amplitude[size_t(n)] - a) < 1e-12);
        QVERIFY(std::abs(f.barRect(n).top() - top) < 1e-9);
        QVERIFY(std::abs(f.barRect(n).height() - 607.5 * std::abs(a)) < 1e-9);
        const std::array<double, 8> amplitudes = f.amplitudesFromBars();
        for (int m = 1; m <= 7; ++m) {
            QCOMPARE(f.screen(m).operations().front().kind, SurfaceOp::Clear);
            checkScreen(f.screen(m), m, amplitudes[size_t(m)]);
        }
        checkSum(*f.sum, amplitudes, 0.25);
    }

    // g = (10 - position) / 20: only the sum is drawn again.
    void verticalScale_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("g");
        QTest::newRow("bottom: flat on the axis") << 10 << 0.0;
        QTest::newRow("top: 0.5") << 0 << 0.5;
        QTest::newRow("one step down: 0.45") << 1 << 0.45;
    }
    void verticalScale()
    {
        QFETCH(int, position);
        QFETCH(double, g);
        Fixture f;
        f.amplitudeBar(1)->setValue(15); // 0.4, 0.2 and -0.2: the sum stays within +-0.8
        f.amplitudeBar(2)->setValue(20);
        f.amplitudeBar(5)->setValue(30);
        f.forget();
        f.scaleBar()->setValue(position);
        QVERIFY(std::abs(f.window().state().echelleverticale - g) < 1e-12);
        for (int n = 1; n <= 7; ++n)
            QVERIFY(f.screen(n).operations().empty());
        checkSum(*f.sum, f.amplitudesFromBars(), g);
        if (g == 0)
            for (const QPointF& p : Fixture::dots(*f.sum))
                QCOMPARE(p.y(), f.sum->logicalHeight() / 2.0);
    }

    void allSevenAtOne()
    {
        Fixture f;
        for (int n = 2; n <= 7; ++n)
            f.amplitudeBar(n)->setValue(0);
        // At g = 0.25 the peaks leave the surface: their dots never reach it.
        f.forget();
        f.window().requestPaint();
        QVERIFY(Fixture::dots(*f.sum).size() < 1001);
        // At g = 0.05 the whole sum shows: its peak 5.4166 at t = 0.05 s (dot 25).
        f.forget();
        f.scaleBar()->setValue(9);
        const std::vector<QPointF> d = Fixture::dots(*f.sum);
        QCOMPARE(d.size(), size_t(1001));
        const auto peak = std::min_element(d.begin(), d.end(), [](QPointF p, QPointF q) { return p.y() < q.y(); });
        QCOMPARE(int(peak - d.begin()), 25);
        const double H = f.sum->logicalHeight();
        QVERIFY(std::abs((H / 2 - peak->y()) / (0.05 * H) - 5.4166) < 1e-4);
    }

    // The read-out at the edges and in the middle: its exact text, its place
    // (its box's left edge at the pointer, or its right edge near the right
    // edge of the sum; its bottom edge at the pointer) and its look.
    void timeReadout_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightAtPointer");
        QTest::newRow("left edge") << 0.0 << " t =  0 s" << false;
        QTest::newRow("right edge") << 1.0 << " t =  2 s" << true;
        QTest::newRow("a quarter") << 0.25 << " t =  .5 s" << false;
        QTest::newRow("rounded to hundredths") << 0.3141 << " t =  .63 s" << false;
        QTest::newRow("dragged past the right edge") << 1.4 << " t =  2 s" << true;
        QTest::newRow("dragged past the left edge") << -0.2 << " t =  0 s" << false;
    }
    void timeReadout()
    {
        QFETCH(double, fraction);
        QFETCH(QString, text);
        QFETCH(bool, rightAtPointer);
        Fixture f;
        const double W = f.sum->scaleWidth(), H = f.sum->scaleHeight();
        const QPointF at(fraction * W, H / 2);
        emit f.sum->mousePressed(Qt::LeftButton, at);
        SceneLabel* r = f.readout();
        QVERIFY(!r->isHidden());
        QCOMPARE(r->text(), text);
        // The bordered box as drawn, against the pointer in the widget's pixels.
        const double x = std::clamp(at.x(), 0.0, W);
        const QRectF area = f.sum->contentArea();
        const QPointF pointer(area.left() + x / W * area.width(), area.top() + area.height() / 2);
        const QRect box = r->geometry();
        QVERIFY(std::abs((rightAtPointer ? box.left() + box.width() : box.left()) - pointer.x()) <= 1);
        QVERIFY(std::abs(box.top() + box.height() - pointer.y()) <= 1);
        QVERIFY(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QRectF(box)));
        QCOMPARE(r->palette().color(QPalette::Window), r->palette().color(QPalette::Base));
        QVERIFY(r->alignment() & Qt::AlignHCenter);
        QVERIFY(f.sum->operations().empty()); // a press draws nothing
    }

    // Moving with the left button follows and redraws the sum; another
    // button hides the read-out; the release hides it and redraws the sum.
    void readoutFollowsTheLeftButton()
    {
        Fixture f;
        const double W = f.sum->scaleWidth(), H = f.sum->scaleHeight();
        emit f.sum->mousePressed(Qt::LeftButton, {W / 2, H / 2});
        emit f.sum->mouseMoved(Qt::LeftButton, {W / 4, H / 3});
        QCOMPARE(f.readout()->text(), QStringLiteral(" t =  .5 s"));
        QCOMPARE(f.readout()->position().x(), W / 4);
        checkSum(*f.sum, f.amplitudesFromBars(), 0.25);
        f.forget();
        emit f.sum->mouseMoved(Qt::LeftButton | Qt::RightButton, {W / 4, H / 3});
        QVERIFY(f.readout()->isHidden());
        QVERIFY(f.sum->operations().empty());
        emit f.sum->mousePressed(Qt::RightButton, {W / 2, H / 2});
        QCOMPARE(f.readout()->text(), QStringLiteral(" t =  1 s"));
        emit f.sum->mouseReleased(Qt::RightButton, {W / 2, H / 2});
        QVERIFY(f.readout()->isHidden());
        checkSum(*f.sum, f.amplitudesFromBars(), 0.25);
        for (int n = 1; n <= 7; ++n)
            QVERIFY(f.screen(n).operations().empty());
    }

    // Every position of every bar keeps every dot finite and on its small
    // screen (a non-finite dot would never reach it), and the sum on its
    // surface at the scale's top for a single amplitude.
    void everyPositionDrawsEveryDot()
    {
        Fixture f;
        f.scaleBar()->setValue(0); // g = 0.5: a sum of +-1 fills the surface
        for (int n = 1; n <= 7; ++n) {
            for (int m = 1; m <= 7; ++m)
                f.amplitudeBar(m)->setValue(m == n ? 50 : 25);
            for (int position = 0; position <= 50; ++position) {
                f.forget();
                f.amplitudeBar(n)->setValue(position); // each a change: from 50, then one step at a time
                for (int m = 1; m <= 7; ++m)
                    QCOMPARE(Fixture::dots(f.screen(m)).size(), size_t(1001));
                for (const QPointF& p : Fixture::dots(*f.sum))
                    QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
                QCOMPARE(Fixture::dots(*f.sum).size(), size_t(1001));
            }
        }
    }

    // A small screen's own repaint (first display, a box closed over it)
    // draws its own sinusoid at its own amplitude, a state where a screen
    // drawn with another's frequency or amplitude would differ.
    void screenRepaintDrawsItsOwnSinusoid_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("a");
        QTest::newRow("3fo at the bottom: -1") << 3 << 50 << -1.0;
        QTest::newRow("6fo at 0.6") << 6 << 10 << 0.6;
        QTest::newRow("2fo at the top: 1") << 2 << 0 << 1.0;
    }
    void screenRepaintDrawsItsOwnSinusoid()
    {
        QFETCH(int, n);
        QFETCH(int, position);
        QFETCH(double, a);
        Fixture f;
        f.amplitudeBar(1)->setValue(40); // fo at -0.6: no screen copies another's amplitude
        f.amplitudeBar(n)->setValue(position);
        f.forget();
        f.screen(n).requestPaint();
        QCOMPARE(f.screen(n).operations().front().kind, SurfaceOp::Clear);
        checkScreen(f.screen(n), n, a);
        QCOMPARE(test::opsOfKind(f.screen(n), SurfaceOp::Points)[0].colour,
                 f.window().form()->palette().color(QPalette::Text));
        QVERIFY(f.sum->operations().empty());
    }

    // A bar's accessible name reads the amplitude the user has just set,
    // by the number text rule, rounded to hundredths.
    void barNameAfterAChange_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::newRow("3fo at the bottom") << 3 << 50 << "Barre d'amplitude (Harmonique 2: 3fo) : -1";
        QTest::newRow("fo one step down") << 1 << 1 << "Barre d'amplitude (Fondamental: fo) : .96";
        QTest::newRow("7fo one step below the middle") << 7 << 26 << "Barre d'amplitude (Harmonique 6: 7fo) : -.04";
        QTest::newRow("2fo back to the middle") << 2 << 25 << "Barre d'amplitude (Harmonique 1: 2fo) : 0";
    }
    void barNameAfterAChange()
    {
        QFETCH(int, n);
        QFETCH(int, position);
        QFETCH(QString, name);
        Fixture f;
        f.amplitudeBar(n)->setValue(position == 25 ? 0 : 25);
        f.amplitudeBar(n)->setValue(position);
        QCOMPARE(f.find<ShapeControl>(QStringLiteral("Shape1(%1)").arg(n))->accessibleName(), name);
    }

    // The window's fixed look: the two boxed captions, the title's yellow,
    // the fonts, the column captions centred over their screens, the red bars.
    void staticLook()
    {
        Fixture f;
        f.amplitudeBar(4)->setValue(50); // a bar hanging below the zero line
        QCoreApplication::processEvents();
        auto* fundamental = f.find<QLabel>(QStringLiteral("Label1"));
        auto* title = f.find<QLabel>(QStringLiteral("Label2"));
        const QColor yellow(255, 255, 128);
        for (QLabel* boxed : {fundamental, title}) {
            QCOMPARE(boxed->frameShape(), QFrame::Box);
            // Its border as drawn: dark at the middle of each side.
            const test::Shown shown(*boxed);
            const int w = shown.width(), h = shown.height();
            for (QPointF edge : {QPointF(0.5, h / 2.0), QPointF(w - 0.5, h / 2.0), QPointF(w / 2.0, 0.5),
                                 QPointF(w / 2.0, h - 0.5)})
                QVERIFY2(shown.at(edge).lightness() < 100, qPrintable(boxed->objectName()));
        }
        QCOMPARE(fundamental->text(), QStringLiteral("fo = 1 Hz"));
        QCOMPARE(title->text(), QStringLiteral("Superposition du fondamental et des harmoniques"));
        const test::Shown titleShown(*title);
        QVERIFY(titleShown.count(titleShown.image().rect(), yellow) > titleShown.width() * titleShown.height() / 2);
        QVERIFY(fundamental->font().bold() && title->font().bold());
        QCOMPARE(fundamental->font().family(), fontOf(times(12, true)).family());
        QCOMPARE(title->font().family(), fontOf(sans(18, true)).family());
        QVERIFY(std::abs(title->font().pointSizeF() / fundamental->font().pointSizeF() - 1.5) < 0.05);
        QCOMPARE(f.find<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("Echelle verticale"));

        const char* captions[7] = {"Fondamental: fo", "Harmonique 1: 2fo", "Harmonique 2: 3fo", "Harmonique 3: 4fo",
                                   "Harmonique 4: 5fo", "Harmonique 5: 6fo", "Harmonique 6: 7fo"};
        for (int n = 1; n <= 7; ++n) {
            auto* caption = f.find<QLabel>(QStringLiteral("Label4(%1)").arg(n - 1));
            QCOMPARE(caption->text(), QString::fromUtf8(captions[n - 1]));
            QVERIFY(caption->alignment() & Qt::AlignHCenter);
            QVERIFY(!caption->font().bold());
            QCOMPARE(caption->font().family(), fontOf(times(11.25)).family());
            const char* ticks[3] = {"1", "0", "-1"};
            for (int j = 0; j < 3; ++j)
                QCOMPARE(f.find<QLabel>(QStringLiteral("étiquette(%1)").arg(3 * (n - 1) + j))->text(),
                         QString::fromUtf8(ticks[j]));
        }
        // The standing bar of fo and the hanging bar of 4fo are red inside.
        const test::Shown window(*f.window().form());
        for (int n : {1, 4}) {
            auto* bar = f.find<ShapeControl>(QStringLiteral("Shape1(%1)").arg(n));
            const QRect r = bar->geometry();
            QVERIFY(r.height() > 10);
            QVERIFY2(window.is(QPointF(r.center()) + QPointF(0.5, 0.5), QColor(255, 0, 0), 10), qPrintable(QString::number(n)));
        }
    }

    void helpEntryAndQuit()
    {
        Fixture f;
        QVERIFY(f.find<QAction>(QStringLiteral("aide")));
        QCOMPARE(f.find<QAction>(QStringLiteral("Quitte"))->text(), QStringLiteral("&Quitter"));
        f.script.answers = {Answer::No};
        QVERIFY(!f.window().requestQuit());
        QCOMPARE(f.script.asked.at(0).text, QStringLiteral("Voulez-vous quitter << Composition de sinusoïdes ? >>"));
        QCOMPARE(f.script.asked.at(0).title, QStringLiteral("Quitter"));
        QCOMPARE(f.script.asked.at(0).buttons, Buttons::YesNoCancel);
    }
};

QTEST_MAIN(TestSinusoidsWindow)
#include "tst_sinusoids_window.moc"
