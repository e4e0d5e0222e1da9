// The grid behind a string, drawn on a surface of its own: 23 verticals and
// 23 horizontals a 22nd of the width apart, the 25 cm double arrow over the
// first cell with both strokes at each end, all light grey, 1 px wide, and
// the foreground black again afterwards. Positions are worked out here from
// the width, in the surface's pixels.
#include <QTest>

#include "app/catalogue.h"
#include "shell/drawing/surface.h"
#include "tests/support/drawn.h"
#include "tests/support/shown.h"
#include "waves/common/string_grid.h"

using namespace soravel;

class TestStringGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void everyLineOfTheGrid()
    {
        test::ScaledSurface scaled(1.0, {15015, 4575});
        Surface& s = *scaled.surface;
        s.setPixelScale();
        s.setRecording(true);
        s.setForeColor(Qt::red);
        const double W = s.scaleWidth(), H = s.scaleHeight();
        waves::drawStringGrid(s, W);
        QCOMPARE(s.operations().front().kind, SurfaceOp::Clear);
        const std::vector<SurfaceOp> lines = test::opsOfKind(s, SurfaceOp::Line);
        QCOMPARE(lines.size(), size_t(2 * 23 + 5));
        for (const SurfaceOp& op : lines) {
            QCOMPARE(op.colour, QColor(200, 200, 200));
            QCOMPARE(op.width, 1);
        }
        const double cell = W / 22, y = W / 40, tip = W / 160;
        for (int i = 0; i <= 22; ++i) {
            QVERIFY2(test::hasLine(lines, {i * cell, 0}, {i * cell, H}), qPrintable(QString::number(i)));
            QVERIFY2(test::hasLine(lines, {0, i * cell}, {W, i * cell}), qPrintable(QString::number(i)));
        }
        QVERIFY(test::hasLine(lines, {0, y}, {cell, y}));
        for (double side : {tip, -tip}) {
            QVERIFY(test::hasLine(lines, {0, y}, {tip, y + side}));
            QVERIFY(test::hasLine(lines, {cell, y}, {cell - tip, y + side}));
        }
        QCOMPARE(s.foreColor(), QColor(Qt::black));
    }
};

QTEST_MAIN(TestStringGrid)
#include "tst_string_grid.moc"
