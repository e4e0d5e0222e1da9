// The bench's figure copied and exported from its "Fichier" menu: the ray
// diagram with every ray family, as an image at 2400 px and as SVG, against
// what the table drew on screen.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineF>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "optics/bench/bench_window.h"
#include "shell/drawing/surface.h"
#include "tests/optics/bench/bench_fixture.h"
#include "tests/support/svg_elements.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

const QColor kFamilies[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 255, 255}, {255, 0, 255}};

// Within a small blend of an antialiased edge.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 48 && std::abs(a.green() - b.green()) <= 48 &&
           std::abs(a.blue() - b.blue()) <= 48;
}

// Lens 1 and every ray box, with the C object: the five ray families.
struct Fixture : test::BenchFixture {
    QTemporaryDir dir;
    Fixture()
    {
        check("Checklentille", 1)->setChecked(true);
        for (int n = 1; n <= 5; ++n)
            check(n)->setChecked(true);
        check(10)->setChecked(true);
        action("Objetcentre")->trigger();
        show();
    }
    // What the table shows: the operations since its last clear.
    std::vector<SurfaceOp> shown() const
    {
        const auto& ops = table.operations();
        auto last = ops.end();
        while (last != ops.begin() && (last - 1)->kind != SurfaceOp::Clear)
            --last;
        return {last, ops.end()};
    }
    QString exported(const QString& file, const QStringList& answers = {})
    {
        const QString path = dir.filePath(file);
        script.texts.push_back(path);
        for (const QString& a : answers)
            script.texts.push_back(a);
        action("exporterfigure_Tableau")->trigger();
        return path;
    }
};

} // namespace

class TestBenchFigure : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void entriesBeforeQuitInTheFileMenu()
    {
        Fixture f;
        QStringList names;
        for (QAction* a : f->quitMenu()->actions())
            names << a->objectName();
        QCOMPARE(names, (QStringList{"nouvea", "Ouvri", "enregistre", "copierfigure_Tableau", "exporterfigure_Tableau",
                                     "copierdonnees_Tableau", "exporterdonnees_Tableau", "tracerdonnees_Tableau", "Quitte"}));
        QCOMPARE(f.action("copierfigure_Tableau")->text(), QStringLiteral("Copier la figure"));
    }

    // At every sampled point of a solid ray where the screen shows the ray's
    // colour, the 2400-px image shows it too, at the point scaled.
    void pngRaysWhereTheScreenHasThem()
    {
        Fixture f;
        const QImage png(f.exported(QStringLiteral("banc.png"), {QStringLiteral("2400")}));
        QCOMPARE(png.size(), QSize(2400, 821));
        const double k = 2400.0 / f.table.logicalWidth();
        const auto ops = f.shown();
        for (const QColor& family : kFamilies) {
            int compared = 0, differ = 0;
            for (const SurfaceOp& op : ops) {
                // The rays themselves: arrowheads' wings meet their shaft within a pixel or two.
                if (op.kind != SurfaceOp::Line || op.colour != family || op.style != DrawStyle::Solid ||
                    QLineF(op.points[0], op.points[1]).length() < 20)
                    continue;
                for (double t : {0.2, 0.35, 0.5, 0.65, 0.8}) {
                    const QPointF p = op.points[0] + t * (op.points[1] - op.points[0]);
                    if (p.x() < 0 || p.y() < 0 || p.x() >= f.table.logicalWidth() || p.y() >= f.table.logicalHeight() ||
                        QColor(f.table.pixelAt(p)) != family)
                        continue;
                    ++compared;
                    differ += !near(png.pixelColor(int(p.x() * k), int(p.y() * k)), family);
                }
            }
            // A crossing drawn later may cover a sample in one and not the
            // other: the smoothed lines of the image are wider than the screen's.
            QVERIFY2(compared >= 10 && differ * 20 <= compared,
                     qPrintable(QStringLiteral("%1: %2 of %3 differ").arg(family.name()).arg(differ).arg(compared)));
        }
    }

    // One path per run of segments in one look, each segment a subpath: every
    // ray family is there whole, in its colour.
    void svgPathPerSegmentRun()
    {
        Fixture f;
        QFile file(f.exported(QStringLiteral("banc.svg")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto svg = test::readSvg(file.readAll());
        QVERIFY(svg.valid);
        const auto ops = f.shown();
        for (const QColor& family : kFamilies) {
            int runs = 0, segments = 0;
            for (size_t i = 0; i < ops.size(); ++i) {
                const SurfaceOp& op = ops[i];
                if (op.kind != SurfaceOp::Line || op.colour != family)
                    continue;
                ++segments;
                const SurfaceOp* before = i > 0 ? &ops[i - 1] : nullptr;
                runs += !before || before->kind != SurfaceOp::Line || before->colour != op.colour ||
                        before->width != op.width || before->style != op.style;
            }
            QVERIFY(segments > 0);
            QCOMPARE(int(svg.strokedIn(family).size()), runs);
            QCOMPARE(svg.subpathsStrokedIn(family), segments);
        }
        QVERIFY(svg.texts.contains(QStringLiteral("A")) && svg.texts.contains(QStringLiteral("B")));
    }

    void failedSaveSaysSo()
    {
        Fixture f;
        f.exported(QStringLiteral("absent/banc.png"), {QStringLiteral("2400")});
        QCOMPARE(f.script.asked.back().text, QStringLiteral("La figure n'a pas pu être enregistrée dans ce fichier."));
        QCOMPARE(f.script.asked.back().title, QStringLiteral("Exporter la figure"));
    }
};

QTEST_MAIN(TestBenchFigure)
#include "tst_bench_figure.moc"
