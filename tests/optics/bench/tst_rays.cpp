// Ray construction: the segments returned for each family, checked in pixels.
#include <QTest>
#include <cmath>

#include "optics/bench/model/rays.h"

using namespace soravel::optics;

namespace {

constexpr double W = 997, H = 341;

// Lens 1 at 0 (f' 0.2, rim 0.1), object A at xA with AB, automatic tracing.
BenchState oneLens(double xA = -0.5, double AB = 0.05)
{
    BenchState s;
    resetValues(s, W, H);
    s.boxes.checklentille[1] = true;
    s.boxes.check10 = true;
    s.abscisseA = xA;
    s.tailleAB = AB;
    s.limiteecran = W;
    s.sensrayons = false;
    computeImageChain(s);
    return s;
}

double px(const BenchState& s, double x) { return s.echellebanc * (x - s.xmin); }
double py(const BenchState& s, double y) { return H / 2 - s.echellehauteur * y; }

bool near(RayPoint p, double x, double y, double tol = 0.5) { return std::abs(p.x - x) <= tol && std::abs(p.y - y) <= tol; }

std::vector<RaySegment> solid(const std::vector<RaySegment>& all)
{
    std::vector<RaySegment> out;
    for (const auto& seg : all)
        if (!seg.dotted)
            out.push_back(seg);
    return out;
}

double slope(const RaySegment& seg) { return (seg.p2.y - seg.p1.y) / (seg.p2.x - seg.p1.x); }

} // namespace

class TestRays : public QObject {
    Q_OBJECT
private slots:
    void parallelRayThroughTheImageFocus()
    {
        BenchState s = oneLens();
        s.boxes.check4 = true;
        const auto segs = traceRays(s, RayGroup::AB, W, H);
        QCOMPARE(segs.size(), size_t(2));
        QVERIFY(near(segs[0].p1, px(s, -0.5), py(s, 0.05)));
        QVERIFY(near(segs[0].p2, px(s, 0), py(s, 0.05)));
        // Through F' (0.2, 0) and B1 (0.3333, -0.0333), to the right edge at -0.2.
        QVERIFY(near(segs[1].p1, px(s, 0), py(s, 0.05)));
        QVERIFY(near(segs[1].p2, W, py(s, -0.2)));
        const double atFocus = segs[1].p1.y + slope(segs[1]) * (px(s, 0.2) - segs[1].p1.x);
        QVERIFY(std::abs(atFocus - H / 2) < 0.5);
        QCOMPARE(segs[1].colour, 1);
    }

    void centreAndFocalRays()
    {
        BenchState s = oneLens();
        s.boxes.check2 = true;
        auto segs = traceRays(s, RayGroup::AB, W, H);
        QCOMPARE(segs.size(), size_t(2));
        QVERIFY(near(segs[0].p2, px(s, 0), H / 2));
        QVERIFY(std::abs(slope(segs[0]) - slope(segs[1])) < 1e-3); // straight through O1
        s.boxes.check2 = false;
        s.boxes.check3 = true;
        segs = traceRays(s, RayGroup::AB, W, H);
        QCOMPARE(segs.size(), size_t(2));
        // Leaves the lens parallel to the axis at the height of B1.
        QVERIFY(near(segs[1].p1, px(s, 0), py(s, -0.05 / 1.5)));
        QVERIFY(near(segs[1].p2, W, py(s, -0.05 / 1.5)));
    }

    void virtualImageProlongations()
    {
        BenchState s = oneLens(-0.1);
        QVERIFY(std::abs(s.ximage[1] + 0.2) < 1e-6);
        QVERIFY(std::abs(s.yimage[1] - 0.1) < 1e-6);
        s.boxes.check2 = s.boxes.check3 = s.boxes.check4 = true;
        s.boxes.check14 = true;
        s.sensrayons = true;
        const auto segs = traceRays(s, RayGroup::AB, W, H);
        int dotted = 0;
        for (const auto& seg : segs) {
            if (!seg.dotted) {
                QVERIFY(seg.arrow);
                continue;
            }
            ++dotted;
            QVERIFY(!seg.arrow); // no arrowhead on a prolongation
            QCOMPARE(seg.p1.x, px(s, 0));
            QVERIFY(near(seg.p2, px(s, -0.2), py(s, 0.1)));
        }
        QCOMPARE(dotted, 3);
    }

    // The rays through the rim meet the lens at its radius exactly, and are
    // prolonged back to the virtual image all the same.
    void rimRaysProlongedToTheVirtualImage()
    {
        BenchState s = oneLens(-0.1);
        s.boxes.check5 = true;
        s.boxes.check14 = true;
        const auto segs = traceRays(s, RayGroup::AB, W, H);
        int dotted = 0;
        for (const auto& seg : segs) {
            if (!seg.dotted)
                continue;
            ++dotted;
            QCOMPARE(seg.p1.x, px(s, 0));
            QVERIFY(near(seg.p2, px(s, -0.2), py(s, 0.1)));
        }
        QCOMPARE(dotted, 2);
    }

    // A lens off the origin: the rays from B leaning on its rim reach its
    // plane at its radius, above and below the axis.
    void rimRaysFromBOnALensOffTheOrigin()
    {
        BenchState s = oneLens();
        s.positionlentille[1] = 0.2;
        computeImageChain(s);
        s.boxes.check5 = true;
        const double lens = px(s, 0.2);
        int onThePlane = 0;
        for (const auto& seg : solid(traceRays(s, RayGroup::AB, W, H))) {
            if (std::abs(seg.p2.x - lens) > 0.5)
                continue;
            ++onThePlane;
            QVERIFY2(std::abs(seg.p2.y - py(s, 0.1)) <= 0.5 || std::abs(seg.p2.y - py(s, -0.1)) <= 0.5,
                     qPrintable(QString::number(seg.p2.y)));
        }
        QCOMPARE(onThePlane, 2);
    }

    void startAtTheLeftEdge()
    {
        BenchState s = oneLens();
        s.boxes.check2 = s.boxes.check4 = true;
        s.departobjet = false;
        for (const auto& seg : traceRays(s, RayGroup::AB, W, H))
            if (seg.p2.x == px(s, 0)) // incident segments
                QCOMPARE(seg.p1.x, 0.0);
    }

    void screenStopsRays_data()
    {
        QTest::addColumn<double>("screen");
        QTest::addColumn<double>("farthest");
        QTest::newRow("screen at 0.6 stops every ray") << 0.6 << 0.6;
        QTest::newRow("screen behind the object lets them through") << -0.8 << 1.0;
    }
    void screenStopsRays()
    {
        QFETCH(double, screen);
        QFETCH(double, farthest);
        BenchState s = oneLens();
        s.boxes.check2 = s.boxes.check3 = s.boxes.check4 = true;
        s.boxes.check24 = true;
        s.positionecran = screen;
        s.limiteecran = s.echellebanc * (screen - s.xmin);
        double maxX = 0;
        for (const auto& seg : traceRays(s, RayGroup::AB, W, H))
            maxX = std::max({maxX, seg.p1.x, seg.p2.x});
        QVERIFY(std::abs(maxX - px(s, farthest)) < 0.5);
    }

    void rayBesideTheSecondLens()
    {
        BenchState s = oneLens();
        s.boxes.checklentille[2] = true;
        s.positionlentille[2] = 0.5;
        s.rayonbord[2] = 0.01; // the parallel ray meets its plane at -0.075: beside it
        computeImageChain(s);
        s.boxes.check4 = true;
        const auto segs = solid(traceRays(s, RayGroup::AB, W, H));
        QCOMPARE(segs.size(), size_t(3));
        QVERIFY(std::abs(slope(segs[1]) - slope(segs[2])) < 1e-6);
        QVERIFY(near(segs[2].p2, W, py(s, -0.2)));
    }

    void arrowheadsPointAlongTheRay()
    {
        BenchState s = oneLens();
        s.sensrayons = true;
        s.boxes.check4 = true;
        const RaySegment seg = traceRays(s, RayGroup::AB, W, H).front(); // left to right, horizontal
        QVERIFY(seg.arrow);
        const double mx = (seg.p1.x + seg.p2.x) / 2;
        QVERIFY(seg.wing1.x < mx && seg.wing2.x < mx); // wings trail behind the tip
        QVERIFY(std::abs(std::hypot(seg.wing1.x - mx, seg.wing1.y - seg.p1.y) - 10) < 1e-6);
    }

    void steepSegmentsAreNotDrawn()
    {
        // The centre ray from B just before the lens: about 85 px per px.
        BenchState s = oneLens(-0.001);
        s.boxes.check2 = true;
        for (const auto& seg : traceRays(s, RayGroup::AB, W, H))
            QVERIFY(std::abs(slope(seg)) <= 10);
        QVERIFY(traceRays(s, RayGroup::AB, W, H).size() < 2);
    }

    void objectAtInfinity()
    {
        BenchState s = oneLens(-1000, 100);
        s.boxes.check10 = false;
        s.boxes.check17 = true;
        s.boxes.check2 = s.boxes.check3 = s.boxes.check4 = s.boxes.check5 = true;
        const auto segs = traceRays(s, RayGroup::AB, W, H);
        QVERIFY(!segs.empty());
        for (const auto& seg : segs) {
            if (seg.p2.x != px(s, 0))
                continue;
            QCOMPARE(seg.p1.x, 0.0); // from the left edge
            QVERIFY(std::abs(slope(seg) * s.echellebanc / s.echellehauteur - 0.1) < 1e-3); // -0.1 in metres
        }
        // No parallel ray: the centre ray comes first.
        QVERIFY(near(segs[0].p2, px(s, 0), H / 2));
        // They meet near F'1, below the axis.
        const RaySegment& centre = segs[1];
        const double yAtFocus = centre.p1.y + slope(centre) * (px(s, 0.2) - centre.p1.x);
        QVERIFY(std::abs(yAtFocus - py(s, -0.02)) < 0.5);
    }

    void cFamiliesMirrorB()
    {
        BenchState s = oneLens();
        s.boxes.check4 = true;
        QVERIFY(traceRays(s, RayGroup::C, W, H).empty()); // needs the ABC object
        s.objetABC = true;
        const auto c = traceRays(s, RayGroup::C, W, H);
        const auto b = traceRays(s, RayGroup::AB, W, H);
        QCOMPARE(c.size(), b.size());
        for (size_t i = 0; i < c.size(); ++i) {
            QCOMPARE(c[i].colour, 4);
            QVERIFY(std::abs((c[i].p1.y - H / 2) + (b[i].p1.y - H / 2)) < 1e-6);
        }
    }

    void stepByStep()
    {
        // Two lenses by hand: the ray stops at the first lens, then one element per step.
        BenchState s = oneLens();
        s.boxes.checklentille[2] = true;
        s.traceautomatique = false;
        s.boxes.check4 = true;
        for (int etape = 0; etape <= 3; ++etape) {
            s.etape = etape;
            computeImageChain(s);
            QCOMPARE(int(traceRays(s, RayGroup::AB, W, H).size()), 1 + std::min(etape, 2));
        }
    }

    void nothingWithoutObjectOrElement()
    {
        BenchState s = oneLens();
        s.boxes.check4 = true;
        s.boxes.check10 = false;
        QVERIFY(traceRays(s, RayGroup::AB, W, H).empty());
        s.boxes.check10 = true;
        s.boxes.checklentille[1] = false;
        computeImageChain(s);
        QVERIFY(traceRays(s, RayGroup::AB, W, H).empty());
    }
};

QTEST_APPLESS_MAIN(TestRays)
#include "tst_rays.moc"
