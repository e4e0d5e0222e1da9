// A screen that is not the 96-dpi design screen: a school laptop set to
// 125 % (120 dpi) whose scale factor is rounded to 1, so that widgets see
// 120 dpi. The design's point sizes are for 96 dpi: a caption measures and
// shows as many pixels as on the design screen, and the layout that was
// drawn for it still holds.
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

#include "shell/drawing/scene_label.h"
#include "shell/drawing/surface.h"
#include "shell/forms/design_form.h"
#include "shell/forms/fonts.h"
#include "tests/support/shown.h"

#include <cmath>

using namespace soravel;

namespace {

// Metrics of `font` on a device of 96 dpi: the device's resolution does the
// conversion from points, not a point size rescaled.
QFontMetricsF at96(const QFont& font)
{
    static QImage paper = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780); // 96.01 dpi
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return QFontMetricsF(font, &paper);
}

const QString kCaption = QStringLiteral("Masse du satellite (kg)");

} // namespace

class TestDpi : public QObject {
    Q_OBJECT
private slots:
    void widgetsSeeTheScreensDpi()
    {
        QWidget w;
        QCOMPARE(w.logicalDpiY(), 120); // else this test checks nothing
    }

    // An auto-sized label's design size: its caption's width (plus 2 px)
    // and height at 96 dpi, in twips.
    void autoSizeAsOnTheDesignScreen()
    {
        const QFont font = sansSerif(8.25);
        const QFontMetricsF fm = at96(font);
        const QSizeF size = autoSizeTwips(kCaption, font);
        QVERIFY2(std::abs(size.width() - std::ceil(fm.horizontalAdvance(kCaption) + 2) * 15) <= 15 &&
                     std::abs(size.height() - std::ceil(fm.height()) * 15) <= 15,
                 qPrintable(QStringLiteral("%1 x %2 twips").arg(size.width()).arg(size.height())));
    }

    // A control placed in a form shows its design font at the design
    // screen's pixel size, at the design scale and at twice it.
    void placedFontAsOnTheDesignScreen()
    {
        for (double scale : {1.0, 2.0}) {
            DesignForm form(QSizeF(3000, 1500));
            auto* label = new QLabel(kCaption);
            label->setFont(sansSerif(8.25));
            form.place(label, QRectF(120, 120, 2700, 300));
            form.resize(QSizeF(200 * scale, 100 * scale).toSize());
            form.show();
            const double shown = QFontMetricsF(label->font(), label).height();
            const double design = at96(sansSerif(8.25)).height() * scale;
            QVERIFY2(std::abs(shown - design) <= 1,
                     qPrintable(QStringLiteral("x%1: %2 px high, design %3").arg(scale).arg(shown).arg(design)));
        }
    }

    // A label on a drawing measures its caption at 96 dpi (the windows
    // place their labels by that size) and shows it at that size scaled,
    // made before or after its window was scaled.
    void sceneLabelAsOnTheDesignScreen()
    {
        for (double scale : {1.0, 2.0}) {
            DesignForm form(QSizeF(3240, 1740));
            auto* surface = new Surface(QSizeF(3000, 1500), false); // 200 x 100 logical px
            form.place(surface, QRectF(120, 120, 3000, 1500));
            form.resize(QSizeF(216 * scale, 116 * scale).toSize());
            form.show();
            SceneLabel* label = surface->addLabel(kCaption);
            QFont design = surface->font();
            design.setPointSizeF(form.designLayout().designFontOf(surface));
            const QFontMetricsF fm = at96(design);
            QVERIFY2(std::abs(label->designSize().width() - (fm.horizontalAdvance(kCaption) + 1)) <= 1,
                     qPrintable(QStringLiteral("x%1: %2 px, design %3").arg(scale).arg(label->designSize().width())
                                    .arg(fm.horizontalAdvance(kCaption) + 1)));
            const double shown = QFontMetricsF(label->font(), label).height();
            QVERIFY2(std::abs(shown - fm.height() * scale) <= 1,
                     qPrintable(QStringLiteral("x%1: %2 px high, design %3").arg(scale).arg(shown).arg(fm.height())));
        }
    }

    // Text drawn on a drawing in a design font spans as many pixels as on
    // the design screen.
    void drawnTextAsOnTheDesignScreen()
    {
        Surface s(QSizeF(6000, 600), false); // 400 x 40 logical px, unscaled
        s.setBackgroundColor(Qt::white);
        s.cls();
        const QFont font = sansSerif(8.25);
        s.text(10, 5, kCaption, Qt::black, font);
        const QRect ink = test::Shown(s.image()).ink(s.image().rect());
        const double wide = at96(font).horizontalAdvance(kCaption);
        QVERIFY2(!ink.isNull() && std::abs(ink.width() - wide) <= 3,
                 qPrintable(QStringLiteral("ink %1 px wide, caption %2").arg(ink.width()).arg(wide)));
    }
};

// The screen is the offscreen platform's, the 120-dpi laptop the caption
// walk also runs on (its description is read when the application starts);
// the scale factor 1.25 is rounded to 1, as a desktop set so does.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=" SORAVEL_SCREEN_120DPI));
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "Round");
    QApplication app(argc, argv);
    installSuiteFonts();
    TestDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dpi.moc"
