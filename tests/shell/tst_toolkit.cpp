// The toolkit layer: design placement, controls' events, timers, dialogs,
// drag, and the life of a window.
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <array>

#include "shell/builder/form_builder.h"
#include "shell/dialogs/dialogs.h"
#include "shell/forms/caption_fit.h"
#include "shell/drawing/surface.h"
#include "shell/forms/accessible_controls.h"
#include "shell/forms/controls.h"
#include "shell/forms/design_form.h"
#include "shell/forms/form_controls.h"
#include "shell/forms/keyboard.h"
#include "shell/forms/suite_style.h"
#include "shell/forms/timer.h"
#include "shell/windows/suite_window.h"
#include "tests/support/shown.h"

using namespace soravel;

namespace {

// A window that counts its load and paint steps.
class CountingWindow : public SuiteWindow {
public:
    explicit CountingWindow(QWidget* parent)
        : SuiteWindow(QStringLiteral("Compteur"), QStringLiteral("Compteur"), QSizeF(15240, 10530), parent)
    {
    }
    void load() override { ++loads; }
    int loads = 0;
    int paints = 0;
    int value = 0; // state that must survive a hide

protected:
    void paint() override { ++paints; }
};

class Opener : public SuiteWindow {
public:
    Opener() : SuiteWindow(QStringLiteral("Ouvreur"), QStringLiteral("Ouvreur"), QSizeF(15240, 10530)) {}
    int paints = 0;

protected:
    void paint() override { ++paints; }
};

} // namespace

class TestToolkit : public QObject {
    Q_OBJECT
private slots:
    // A caption keeps its size when it fits, loses a hair when it nearly fits,
    // and never goes below 85 % of its size to fit: past that it is cut
    // rather than shrunk out of sight.
    void captionFontsShrinkAHairOnly_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("fits") << QStringLiteral("Fréquence") << 12.0 << 12.0;
        QTest::newRow("never fits") << QStringLiteral("Fréquence de la source en hertz, réglée au curseur") << 12 * 0.85
                                    << 12 * 0.85 / 0.985;
    }
    void captionFontsShrinkAHairOnly()
    {
        QFETCH(QString, caption);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QLabel label(caption);
        label.setFixedSize(140, 40);
        fitFont(&label, 12);
        const double pt = label.font().pointSizeF();
        QVERIFY2(pt >= lowest - 1e-6 && pt <= highest + 1e-6, qPrintable(QString::number(pt)));
    }

    // A frame's title stands a few pixels in from each side of its top edge:
    // a title exactly as wide as the frame loses a hair to keep clear of them.
    void frameTitleKeepsClearOfTheEdges()
    {
        Frame frame(QStringLiteral("Choix de la déformation"));
        QFont font = frame.font();
        font.setPointSizeF(12);
        frame.resize(int(std::ceil(QFontMetricsF(font).horizontalAdvance(frame.title()))), 80);
        fitFont(&frame, 12);
        QVERIFY2(frame.font().pointSizeF() < 12, qPrintable(QString::number(frame.font().pointSizeF())));
        QVERIFY(captionRoom(&frame, frame.font()) >= 1.0);
    }

    // The contrast of two colours by their relative luminances: the usual
    // reference values, a near-black grey read on its linear part.
    void contrastOfTwoColours_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
        QTest::newRow("grey #777 on white") << QColor(119, 119, 119) << QColor(255, 255, 255) << 4.48;
        QTest::newRow("near black on white") << QColor(5, 5, 5) << QColor(255, 255, 255) << 20.38;
        QTest::newRow("pure blue on black") << QColor(0, 0, 255) << QColor(0, 0, 0) << 2.44;
    }
    void contrastOfTwoColours()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(SuiteStyle::contrast(a, b) - ratio) < 0.01, qPrintable(QString::number(SuiteStyle::contrast(a, b))));
        QCOMPARE(SuiteStyle::contrast(b, a), SuiteStyle::contrast(a, b));
    }

    // A disabled caption is its colour mixed towards its face, as far as the
    // contrast asked allows: every channel the same share of the way, the
    // contrast then at the ratio.
    void fadedCaptionMixesTowardsItsFace_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("face");
        QTest::newRow("black on grey") << QColor(0, 0, 0) << QColor(240, 240, 240);
        QTest::newRow("blue on white") << QColor(0, 0, 200) << QColor(255, 255, 255);
        QTest::newRow("white on dark red") << QColor(255, 255, 255) << QColor(90, 0, 20);
    }
    void fadedCaptionMixesTowardsItsFace()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, face);
        const double ratio = 4.5;
        const QColor faded = SuiteStyle::fadedCaption(text, face, ratio);
        QVERIFY(faded.isValid());
        QVERIFY2(std::abs(SuiteStyle::contrast(faded, face) - ratio) < 0.02, qPrintable(faded.name()));
        // The share of the way from the text to the face, by the channel that moves most.
        const auto channels = [](const QColor& c) { return std::array{c.redF(), c.greenF(), c.blueF()}; };
        const auto t0 = channels(text), f0 = channels(face), m = channels(faded);
        size_t widest = 0;
        for (size_t i = 1; i < 3; ++i)
            if (std::abs(f0[i] - t0[i]) > std::abs(f0[widest] - t0[widest]))
                widest = i;
        const double share = (m[widest] - t0[widest]) / (f0[widest] - t0[widest]);
        QVERIFY(share > 0 && share < 1);
        for (size_t i = 0; i < 3; ++i)
            QVERIFY2(std::abs(m[i] - (t0[i] + (f0[i] - t0[i]) * share)) < 1e-3, qPrintable(faded.name()));
    }

    // The menu bar grows with the smaller of the window's two ratios to its
    // design (1016 x 702 px here), in quarter steps, never below the system's
    // size: a wide window and a tall one get the same menus.
    void menuFontFollowsTheSmallerRatio_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("factor");
        QTest::newRow("design") << QSize(1016, 702) << 1.0;
        QTest::newRow("smaller than the design") << QSize(800, 600) << 1.0;
        QTest::newRow("wide") << QSize(4064, 1404) << 2.0;
        QTest::newRow("tall") << QSize(2032, 2808) << 2.0;
        QTest::newRow("2.6 down to 2.5") << QSize(2642, 1826) << 2.5;
    }
    void menuFontFollowsTheSmallerRatio()
    {
        QFETCH(QSize, size);
        QFETCH(double, factor);
        Opener w;
        w.menuBar()->addMenu(QStringLiteral("Fichier"));
        w.resize(size);
        w.show();
        QCOMPARE(w.size(), size);
        QCOMPARE(w.menuBar()->font().pointSizeF(), QApplication::font().pointSizeF() * factor);
    }

    // A frame given a face shows it inside, behind its controls.
    void frameShowsItsFace()
    {
        // Inside a window, as in the suite: a window fills itself, a child only when asked.
        QWidget window;
        window.resize(200, 120);
        auto* frame = new Frame(QStringLiteral("Choix"), &window);
        frame->setBackground(QColor(128, 255, 128));
        frame->setGeometry(10, 10, 160, 90);
        window.show();
        const QImage shown = window.grab(frame->geometry()).toImage();
        // The style shades a frame's inside a little.
        QVERIFY(test::sameColour(shown.pixelColor(80, 60), QColor(128, 255, 128), 8));
        QVERIFY(test::sameColour(shown.pixelColor(150, 80), QColor(128, 255, 128), 8));
    }

    // A look's colours reach the screen: a label's text in its colour on its
    // face, a text box's face, a button's caption in its colour.
    void lookColoursAreShown()
    {
        DesignForm form(QSizeF(3000, 1500));
        form.resize(200, 100);
        Look look = sans(12, true);
        look.text = Qt::red;
        look.face = Qt::yellow;
        QLabel* label = FormBuilder(&form).label({QStringLiteral("Label1"), QStringLiteral("MMM"), {0, 0, 1500, 600}, look});
        Look buttonLook = sans(12, true);
        buttonLook.text = Qt::blue;
        QPushButton* button =
            FormBuilder(&form).button({QStringLiteral("Command1"), QStringLiteral("MMM"), {1500, 750, 1500, 600}, buttonLook});
        // The activities' action buttons: orange, whatever the look asked.
        QPushButton* action =
            FormBuilder(&form).orangeButton({QStringLiteral("Command2"), QStringLiteral("M"), {0, 750, 1500, 600}, look});
        Look boxLook = sans(12);
        boxLook.face = QColor(255, 255, 192);
        QLineEdit* box = FormBuilder(&form).textBox({QStringLiteral("Text1"), QString(), {1500, 0, 1500, 600}, boxLook});
        form.show();
        QCOMPARE(test::Shown(*box).at(QPointF(box->width() / 2.0, box->height() / 2.0)), boxLook.face);
        const test::Shown shownLabel(*label), shownButton(*button), shownAction(*action);
        QCOMPARE(shownLabel.at({1, 1}), QColor(Qt::yellow));
        QVERIFY(shownLabel.count(label->rect(), Qt::red) > 10);
        QVERIFY(shownButton.count(button->rect(), Qt::blue) > 10);
        // The style lightens a button's face in a gradient: its hue stays (orange, 30°).
        const QColor actionFace = shownAction.at(QPointF(4, action->height() / 2.0));
        QVERIFY2(std::abs(actionFace.hue() - 30) <= 3 && actionFace.saturation() > 128, qPrintable(actionFace.name()));
    }

    // Edges are rounded, yet a rule of 15 twips keeps its pixel below the
    // design size: here its edges, 60.54 and 61.44 px, round to one pixel.
    void thinControlsKeepAPixel()
    {
        DesignForm form(QSizeF(3000, 1500));
        auto* rule = new QWidget(&form);
        form.place(rule, QRectF(1009, 300, 15, 900));
        form.resize(180, 90); // 0.9 times the design
        form.show();
        QCOMPARE(form.scale(), 0.9);
        QCOMPARE(rule->geometry(), QRect(61, 18, 1, 54));
    }

    void designPlacement_data()
    {
        QTest::addColumn<QSize>("formSize");
        QTest::addColumn<QRect>("expected");
        // Design 15240 x 10530 twips = 1016 x 702 px; a button at (1500, 750, 3000, 450) twips.
        QTest::newRow("design size") << QSize(1016, 702) << QRect(100, 50, 200, 30);
        QTest::newRow("twice") << QSize(2032, 1404) << QRect(200, 100, 400, 60);
        QTest::newRow("wider screen centres horizontally") << QSize(2432, 1404) << QRect(400, 100, 400, 60);
        QTest::newRow("taller screen centres vertically") << QSize(1016, 902) << QRect(100, 150, 200, 30);
    }
    void designPlacement()
    {
        QFETCH(QSize, formSize);
        QFETCH(QRect, expected);
        DesignForm form(QSizeF(15240, 10530));
        auto* button = new QPushButton(QStringLiteral("OK"));
        button->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
        form.place(button, QRectF(1500, 750, 3000, 450));
        form.resize(formSize);
        form.show();
        QCOMPARE(button->geometry(), expected);
        // Fonts scale with the same factor.
        const double s = expected.width() / 200.0;
        QVERIFY(std::abs(button->font().pointSizeF() - 8.0 * s * designFontFactor(button)) < 1e-6);
        // Given another place (a bar that grows): there at once, at the same scale and origin.
        const QPointF origin = QPointF(expected.topLeft()) - QPointF(100, 50) * s;
        form.designLayout().setRect(button, QRectF(3000, 1500, 1500, 300));
        QCOMPARE(button->geometry(), QRectF(origin + QPointF(200, 100) * s, QSizeF(100, 20) * s).toRect());
    }

    // A control placed inside a bordered surface stands past the border, at
    // its design distance from the surface's inner corner, at any scale.
    void controlInsideASurface_data()
    {
        QTest::addColumn<QSize>("formSize");
        QTest::newRow("design size") << QSize(1016, 702);
        QTest::newRow("twice") << QSize(2032, 1404);
    }
    void controlInsideASurface()
    {
        QFETCH(QSize, formSize);
        DesignForm form(QSizeF(15240, 10530));
        FormBuilder b(&form);
        const QPointF corner(1500, 750);
        Surface* scene = b.surface({QStringLiteral("Picture1"), QString(), QRectF(corner, QSizeF(6000, 4500)), {}});
        QPushButton* button =
            b.button({QStringLiteral("Command1"), QStringLiteral("OK"), insideSurface(corner, 300, 150, 900, 450), {}});
        form.resize(formSize);
        form.show();
        const double scale = formSize.width() / 1016.0;
        const QPointF inner = scene->geometry().topLeft() + scene->contentArea().topLeft();
        QCOMPARE(QPointF(button->geometry().topLeft()), inner + QPointF(20, 10) * scale);
    }

    void nestedFrameUsesParentScale()
    {
        DesignForm form(QSizeF(15240, 10530));
        auto* frame = new Frame(QStringLiteral("Lentille 1"));
        form.place(frame, QRectF(1500, 1500, 4500, 3000));
        auto* box = new QLineEdit;
        frame->place(box, QRectF(150, 300, 1200, 300));
        form.resize(2032, 1404);
        form.show();
        QCOMPARE(frame->geometry(), QRect(200, 200, 600, 400));
        QCOMPARE(box->geometry(), QRect(20, 40, 160, 40));
    }

    // A shape's border: a hairline without a width (one pixel at any
    // scale), a given width scaled with the form and standing inside the
    // shape, in a frame as on a form; read from what the shape shows.
    void shapeBorderWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("formSize");
        QTest::addColumn<bool>("inFrame");
        QTest::addColumn<int>("expected"); // screen pixels of border colour from each edge
        QTest::newRow("hairline, scale 1") << 0 << QSize(1016, 702) << false << 1;
        QTest::newRow("hairline, scale 3") << 0 << QSize(3048, 2106) << false << 1;
        QTest::newRow("3 wide, scale 1") << 3 << QSize(1016, 702) << false << 3;
        QTest::newRow("3 wide, scale 3") << 3 << QSize(3048, 2106) << false << 9;
        QTest::newRow("4 wide in a frame, scale 2") << 4 << QSize(2032, 1404) << true << 8;
        QTest::newRow("1 wide, scale 3") << 1 << QSize(3048, 2106) << false << 3;
        QTest::newRow("1 wide, a window shrunk to a third") << 1 << QSize(339, 234) << false << 1;
    }
    void shapeBorderWidth()
    {
        QFETCH(int, width);
        QFETCH(QSize, formSize);
        QFETCH(bool, inFrame);
        QFETCH(int, expected);
        DesignForm form(QSizeF(15240, 10530));
        form.setBackground(Qt::white);
        auto* shape = new ShapeControl(ShapeControl::Rectangle, QColor(255, 128, 0), Qt::transparent);
        if (inFrame) {
            auto* frame = new Frame(QString());
            form.place(frame, QRectF(1500, 1500, 9000, 6000));
            frame->place(shape, QRectF(1500, 1500, 3000, 1500));
        } else {
            form.place(shape, QRectF(1500, 1500, 3000, 1500));
        }
        if (width > 0)
            shape->setBorderWidth(width);
        form.resize(formSize);
        form.show();
        const QImage shown = shape->grab().toImage();
        const int midX = shown.width() / 2, midY = shown.height() / 2;
        auto runFrom = [&shown](QPoint p, QPoint step) {
            int n = 0;
            while (shown.rect().contains(p) && QColor(shown.pixel(p)) == QColor(255, 128, 0)) {
                ++n;
                p += step;
            }
            return n;
        };
        QCOMPARE(runFrom({0, midY}, {1, 0}), expected);                       // left
        QCOMPARE(runFrom({shown.width() - 1, midY}, {-1, 0}), expected);      // right
        QCOMPARE(runFrom({midX, 0}, {0, 1}), expected);                       // top
        QCOMPARE(runFrom({midX, shown.height() - 1}, {0, -1}), expected);     // bottom
        QCOMPARE(QColor(shown.pixel(midX, midY)), QColor(Qt::white));         // the inside shows through
        QCOMPARE(shape->borderWidth(), std::max(1, width)); // read back in design pixels, a hairline as 1
    }

    // A circle: its border in its colour and width, scaled with the form; its
    // fill inside the ring only (the corners of its square show the form).
    void circleShape_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("formSize");
        QTest::addColumn<int>("expected"); // screen pixels of border colour in from the left
        QTest::newRow("hairline, scale 2") << 0 << QSize(2032, 1404) << 1;
        QTest::newRow("2 wide, scale 1") << 2 << QSize(1016, 702) << 2;
        QTest::newRow("2 wide, scale 2") << 2 << QSize(2032, 1404) << 4;
    }
    void circleShape()
    {
        QFETCH(int, width);
        QFETCH(QSize, formSize);
        QFETCH(int, expected);
        const QColor border(255, 128, 0), fill(0, 0, 255);
        DesignForm form(QSizeF(15240, 10530));
        form.setBackground(Qt::white);
        auto* shape = new ShapeControl(ShapeControl::Circle, border, fill);
        form.place(shape, QRectF(1500, 1500, 1500, 1500));
        if (width > 0)
            shape->setBorderWidth(width);
        form.resize(formSize);
        form.show();
        const QImage shown = shape->grab().toImage();
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 24;
        };
        const int midY = shown.height() / 2;
        int ring = 0;
        while (ring < shown.width() && near(shown.pixel(ring, midY), border))
            ++ring;
        QCOMPARE(ring, expected);
        QVERIFY(near(shown.pixel(ring + 1, midY), fill));
        QVERIFY(near(shown.pixel(shown.width() / 2, midY), fill));
        QCOMPARE(QColor(shown.pixel(expected + 1, expected + 1)), QColor(Qt::white));
    }

    void reversedScrollBar()
    {
        ScrollBar bar(Qt::Vertical);
        bar.setLimits(100, 0); // value grows towards the top
        QCOMPARE(bar.minimum(), 0);
        QCOMPARE(bar.maximum(), 100);
        QCOMPARE(bar.designMinimum(), 100); // as the activity gave them (a lesson checks against these)
        QCOMPARE(bar.designMaximum(), 0);
        QVERIFY(bar.invertedAppearance());
        QSignalSpy changes(&bar, &QScrollBar::valueChanged);
        bar.setValue(40);
        bar.setValue(40); // no change, no event
        QCOMPARE(changes.count(), 1);
        QVERIFY(!bar.hasTracking());
    }

    // Every way of moving a scroll bar towards its top (or left) end moves the
    // value towards the value shown there: the largest on a reversed bar.
    void scrollBarMovesTowardsWhatItShows_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QString>("how");
        for (bool vertical : {true, false})
            for (bool reversed : {false, true})
                for (const char* how : {"arrow", "page", "key", "wheel"}) {
                    if (!vertical && QByteArray(how) == "wheel")
                        continue;
                    QTest::addRow("%s %s, %s", vertical ? "vertical" : "horizontal",
                                  reversed ? "reversed" : "plain", how)
                        << vertical << reversed << QString::fromLatin1(how);
                }
    }
    void scrollBarMovesTowardsWhatItShows()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, reversed);
        QFETCH(QString, how);
        ScrollBar bar(vertical ? Qt::Vertical : Qt::Horizontal);
        if (reversed)
            bar.setLimits(100, 20); // 100 at the top (left)
        else
            bar.setLimits(20, 100);
        bar.setChanges(1, 10);
        bar.resize(vertical ? QSize(20, 300) : QSize(300, 20));
        bar.show();
        bar.setValue(60);
        const int shownAtStart = reversed ? 100 : 20;
        // Points along the bar, from its top (left) end.
        const auto at = [&](int along) { return vertical ? QPoint(10, along) : QPoint(along, 10); };
        const auto towardsTheTop = [&] {
            if (how == QStringLiteral("arrow"))
                QTest::mouseClick(&bar, Qt::LeftButton, {}, at(5));
            else if (how == QStringLiteral("page"))
                QTest::mouseClick(&bar, Qt::LeftButton, {}, at(30));
            else if (how == QStringLiteral("key"))
                QTest::keyClick(&bar, vertical ? Qt::Key_Up : Qt::Key_Left);
            else {
                QWheelEvent up(QPointF(at(150)), bar.mapToGlobal(QPointF(at(150))), QPoint(), QPoint(0, 120),
                               Qt::NoButton, {}, Qt::NoScrollPhase, false);
                QApplication::sendEvent(&bar, &up);
            }
        };
        towardsTheTop();
        // By one step (a page for a click in the trough; the wheel's three
        // lines), not to the end.
        const int step = how == QStringLiteral("page") ? 10 : how == QStringLiteral("wheel") ? 3 : 1;
        QCOMPARE(bar.value(), 60 + (shownAtStart > 60 ? step : -step));
        // At that end already: it stays there.
        bar.setValue(shownAtStart);
        towardsTheTop();
        QCOMPARE(bar.value(), shownAtStart);
    }

    void windowNameFollowsItsCaption()
    {
        SuiteWindow w(QStringLiteral("Bancoptique1"), QStringLiteral("SIMULATION D'UN BANC D'OPTIQUE"), {15240, 10365});
        w.setWindowTitle(QStringLiteral("Simulation d'un banc d'optique"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&w);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Simulation d'un banc d'optique"));
    }

    // A scroll bar, slider or list a user cannot set takes nothing from a
    // client either; enabled, a client sets it as a user does.
    void disabledBarsAndListsRefuseEveryClient_data()
    {
        QTest::addColumn<bool>("slider");
        QTest::newRow("scroll bar") << false;
        QTest::newRow("slider") << true;
    }
    void disabledBarsAndListsRefuseEveryClient()
    {
        QFETCH(bool, slider);
        installAccessibleControls();
        ScrollBar bar(Qt::Horizontal);
        Slider knob(Qt::Horizontal);
        QAbstractSlider* s = slider ? static_cast<QAbstractSlider*>(&knob) : &bar;
        s->setRange(0, 10);
        s->setValue(3);
        s->setEnabled(false);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s);
        QVERIFY(a && a->valueInterface());
        QCOMPARE(a->valueInterface()->currentValue().toInt(), 3);
        QCOMPARE(a->valueInterface()->maximumValue().toInt(), 10);
        a->valueInterface()->setCurrentValue(7);
        QCOMPARE(s->value(), 3);
        s->setEnabled(true);
        a->valueInterface()->setCurrentValue(7);
        QCOMPARE(s->value(), 7);
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("7"));
        QCOMPARE(a->role(), slider ? QAccessible::Slider : QAccessible::ScrollBar);

        QWidget top;
        auto* list = new QComboBox(&top);
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
        list->setEnabled(false);
        top.show();
        QAccessible::queryAccessibleInterface(list)->actionInterface()->doAction(
            QAccessibleActionInterface::showMenuAction());
        QVERIFY(!list->view()->isVisible());
    }

    // A box that cannot be typed into is read-only for every client.
    void disabledBoxIsReadOnlyForEveryClient()
    {
        installAccessibleControls();
        QLineEdit editable(QStringLiteral(" 1"));
        QLineEdit byDesign(QStringLiteral(" 2"));
        byDesign.setReadOnly(true);
        for (QLineEdit* box : {&editable, &byDesign}) {
            box->setEnabled(false);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
            QVERIFY(a && a->state().readOnly && !a->state().editable);
            QVERIFY(!a->state().passwordEdit); // its value is read out
            QCOMPARE(a->text(QAccessible::Value), box->text());
            a->editableTextInterface()->replaceText(0, 2, QStringLiteral("abc"));
            a->editableTextInterface()->insertText(0, QStringLiteral("abc"));
            a->setText(QAccessible::Value, QStringLiteral("abc"));
            QVERIFY(!box->text().contains(QStringLiteral("abc")));
            box->setEnabled(true);
        }
        // Enabled and editable: a client writes into it as a user types.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&editable);
        QVERIFY(a->state().editable && !a->state().readOnly && !a->state().passwordEdit);
        a->editableTextInterface()->replaceText(0, 2, QStringLiteral("abc"));
        QCOMPARE(editable.text(), QStringLiteral("abc"));
        // Offsets count from the start of the text: a piece within it, not at its start.
        a->editableTextInterface()->deleteText(1, 2);
        QCOMPARE(editable.text(), QStringLiteral("ac"));
        a->editableTextInterface()->insertText(1, QStringLiteral("b"));
        QCOMPARE(editable.text(), QStringLiteral("abc"));
        a->editableTextInterface()->replaceText(1, 2, QStringLiteral("xy"));
        QCOMPARE(editable.text(), QStringLiteral("axyc"));
        int start = 0, end = 0;
        editable.setText(QStringLiteral("12 m/s"));
        QCOMPARE(a->textInterface()->textAtOffset(3, QAccessible::WordBoundary, &start, &end), QStringLiteral("m"));
        QCOMPARE(a->textInterface()->textAfterOffset(0, QAccessible::CharBoundary, &start, &end), QStringLiteral("2"));
        QCOMPARE(a->textInterface()->textBeforeOffset(1, QAccessible::CharBoundary, &start, &end), QStringLiteral("1"));
        QCOMPARE(a->textInterface()->textBeforeOffset(0, QAccessible::CharBoundary, &start, &end), QString());
        // One run of attributes (none of its own) over the whole text.
        start = end = -1;
        QCOMPARE(a->textInterface()->attributes(2, &start, &end), QString());
        QCOMPARE(std::pair(start, end), std::pair(0, 6));
        QVERIFY(!editable.isReadOnly()); // enabled again: editable as before
        QVERIFY(byDesign.isReadOnly());  // read-only by design stays so
        // Read-only though enabled: no client writes into it either.
        QAccessibleInterface* r = QAccessible::queryAccessibleInterface(&byDesign);
        QVERIFY(r->state().readOnly && !r->state().editable);
        r->editableTextInterface()->insertText(0, QStringLiteral("abc"));
        r->editableTextInterface()->replaceText(0, 1, QStringLiteral("abc"));
        r->editableTextInterface()->deleteText(0, 2);
        QCOMPARE(byDesign.text(), QStringLiteral(" 2"));
        // Selecting and reading the selection: allowed in every state.
        byDesign.setText(QStringLiteral("12 m/s"));
        byDesign.setEnabled(false);
        QAccessibleTextInterface* t = r->textInterface();
        QCOMPARE(t->selectionCount(), 0);
        t->setSelection(0, 3, 6);
        QCOMPARE(byDesign.selectedText(), QStringLiteral("m/s"));
        QCOMPARE(t->selectionCount(), 1);
        t->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(3, 6));
        t->removeSelection(0);
        QCOMPARE(t->selectionCount(), 0);
        t->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 0));
    }

    void listIsNamedByWhatItSets()
    {
        installAccessibleControls();
        QComboBox list;
        list.setEditable(true);
        list.addItems({QStringLiteral(" .02"), QStringLiteral(" .05")});
        list.setAccessibleName(QStringLiteral("Précision :"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&list);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Précision")); // its value is read after it
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral(" .02"));
        QVERIFY(a->textInterface());
        QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), QStringLiteral(" .02"));
        QCOMPARE(a->childCount(), 2);
        QCOMPARE(a->indexOfChild(a->child(0)), 0);
        // Its text box is its second child, found where it is said to be.
        QCOMPARE(a->child(1)->object(), list.lineEdit());
        QCOMPARE(a->indexOfChild(a->child(1)), 1);
        QCOMPARE(a->indexOfChild(QAccessible::queryAccessibleInterface(&list)), -1);
        // Its actions open its list and close it again; another does nothing.
        list.show();
        QAccessibleActionInterface* act = a->actionInterface();
        QVERIFY(act);
        act->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(list.view()->isVisible());
        act->doAction(QAccessibleActionInterface::increaseAction());
        QVERIFY(list.view()->isVisible());
        act->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!list.view()->isVisible());
    }

    // Tab follows the reading order: rows from the top, each from the left,
    // a frame read whole before what stands on its right.
    void tabInReadingOrder()
    {
        DesignForm form(QSizeF(6000, 3000));
        auto button = [](QWidget* parent, const char* name) {
            auto* b = new QPushButton(QString::fromLatin1(name), parent);
            b->setObjectName(QString::fromLatin1(name));
            return b;
        };
        auto* left = new Frame(QStringLiteral("Gauche"), &form);
        auto* right = new Frame(QStringLiteral("Droite"), &form);
        form.place(left, QRectF(0, 600, 2800, 2000));
        form.place(right, QRectF(3000, 600, 2800, 2000));
        form.place(button(&form, "haut droite"), QRectF(3000, 0, 1200, 400));
        form.place(button(&form, "haut gauche"), QRectF(0, 0, 1200, 400));
        left->designLayout().place(button(left, "g2"), QRectF(100, 1200, 1200, 400));
        left->designLayout().place(button(left, "g1"), QRectF(100, 300, 1200, 400));
        right->designLayout().place(button(right, "d1"), QRectF(100, 300, 1200, 400));
        right->designLayout().place(button(right, "d2"), QRectF(100, 1200, 1200, 400));
        form.resize(400, 200);
        form.show();
        setReadingTabOrder(&form);
        QStringList order;
        QWidget* w = form.findChild<QWidget*>(QStringLiteral("haut gauche"));
        for (int i = 0; i < 6; ++i) {
            order << w->objectName();
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !qobject_cast<QPushButton*>(w));
        }
        QCOMPARE(order, QStringList({"haut gauche", "haut droite", "g1", "g2", "d1", "d2"}));
        QCOMPARE(focusFirstControl(&form), form.findChild<QWidget*>(QStringLiteral("haut gauche")));
    }

    void heardNames_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("heard");
        QTest::newRow("a read-out") << "Temps sous le pointeur" << " t = .5 s" << "Temps sous le pointeur :  t = .5 s";
        QTest::newRow("no name of its own") << "" << "ACTION" << "ACTION";
        QTest::newRow("a name that holds the figure") << "Graduation 1 du spectre" << "1" << "Graduation 1 du spectre";
        QTest::newRow("a caption that holds the name")
            << "Période du fondamental" << "Période du fondamental: To = 2 s" << "Période du fondamental: To = 2 s";
        QTest::newRow("nothing shown") << "Mesure sous le pointeur" << "" << "Mesure sous le pointeur";
    }
    void heardNames()
    {
        QFETCH(QString, what);
        QFETCH(QString, shown);
        QFETCH(QString, heard);
        QCOMPARE(heardName(what, shown), heard);
        // Through a label, as a client reads it, changing with the caption.
        QLabel label(shown);
        label.setAccessibleName(what);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&label);
        QCOMPARE(a->role(), QAccessible::StaticText);
        QCOMPARE(a->text(QAccessible::Name), heardName(what, shown.simplified()));
        label.setText(QStringLiteral("42 km"));
        QCOMPARE(a->text(QAccessible::Name), heardName(what, QStringLiteral("42 km")));
        label.setProperty(kHeardUnit, QStringLiteral("m"));
        QVERIFY(a->text(QAccessible::Name).endsWith(QStringLiteral("42 km m")));
    }

    // A label is heard as it reads on screen: rich text without its tags
    // (declared, or guessed as Qt guesses it), tags written out as text when
    // the label shows them so, a caption without its access key's "&".
    void labelHeardAsItReads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::TextFormat>("format");
        QTest::addColumn<bool>("buddy");
        QTest::addColumn<QString>("heard");
        QTest::newRow("rich, guessed") << "x<sub>2</sub> = 3" << Qt::AutoText << false << "x2 = 3";
        QTest::newRow("rich, declared") << "<b>A</b>" << Qt::RichText << false << "A";
        QTest::newRow("tags shown as text") << "<b>A</b>" << Qt::PlainText << false << "<b>A</b>";
        QTest::newRow("access key") << "&Masse :" << Qt::AutoText << true << "Masse :";
        QTest::newRow("a doubled ampersand beside a key")
            << "&Physique && chimie" << Qt::AutoText << true << "Physique & chimie";
        QTest::newRow("an ampersand, no key") << "Chimie & physique" << Qt::AutoText << false << "Chimie & physique";
    }
    void labelHeardAsItReads()
    {
        QFETCH(QString, text);
        QFETCH(Qt::TextFormat, format);
        QFETCH(bool, buddy);
        QFETCH(QString, heard);
        installAccessibleControls();
        QWidget form;
        auto* label = new QLabel(text, &form);
        label->setTextFormat(format);
        if (buddy)
            label->setBuddy(new QLineEdit(&form));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(a->text(QAccessible::Name), heard);
    }

    // The focused one of two bars (or sliders) wears the focus mark, a frame
    // in the selection colour 2 px wide inside its edge; the other none.
    void focusMarkOnTheFocusedBarOnly_data()
    {
        QTest::addColumn<bool>("slider");
        QTest::newRow("scroll bar") << false;
        QTest::newRow("slider") << true;
    }
    void focusMarkOnTheFocusedBarOnly()
    {
        QFETCH(bool, slider);
        SuiteStyle style; // the suite's style on these two bars alone; outlives them
        QWidget window;
        window.resize(200, 240);
        QAbstractSlider* bars[2];
        for (int i = 0; i < 2; ++i) {
            bars[i] = slider ? static_cast<QAbstractSlider*>(new Slider(Qt::Vertical, &window))
                             : static_cast<QAbstractSlider*>(new ScrollBar(Qt::Vertical, &window));
            bars[i]->setGeometry(20 + 80 * i, 20, 30, 200);
            bars[i]->setStyle(&style);
        }
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        bars[1]->setFocus();
        QVERIFY(bars[1]->hasFocus());
        const QColor mark = window.palette().color(QPalette::Active, QPalette::Highlight);
        // Down the middle of the left side, at depths 0 and 1 (the mark) and 2.
        const auto column = [](QWidget* w, int depth) {
            const QImage shown = w->grab().toImage();
            return QColor(shown.pixel(depth, shown.height() / 2));
        };
        QCOMPARE(column(bars[1], 0), mark);
        QCOMPARE(column(bars[1], 1), mark);
        QVERIFY(column(bars[1], 2) != mark);
        QVERIFY(column(bars[0], 0) != mark);
        QVERIFY(column(bars[0], 1) != mark);
    }

    void sliderIsReadOnMouseReleaseAndKeys()
    {
        Slider slider(Qt::Horizontal);
        slider.setRange(1, 10);
        slider.setValue(5);
        slider.resize(200, 24);
        slider.show();
        QSignalSpy reads(&slider, &Slider::released);
        QCOMPARE(slider.focusPolicy(), Qt::StrongFocus);
        slider.setFocus();
        QTest::keyClick(&slider, Qt::Key_Right); // a key has no release: read at once
        QCOMPARE(slider.value(), 6);
        QCOMPARE(reads.count(), 1);
        QCOMPARE(reads.at(0).at(0).toInt(), 6);
        QTest::keyClick(&slider, Qt::Key_End);
        QCOMPARE(reads.count(), 2);
        QCOMPARE(reads.at(1).at(0).toInt(), 10);
        QTest::keyClick(&slider, Qt::Key_End); // at its end already: nothing moved, nothing read
        QCOMPARE(reads.count(), 2);
        QTest::keyClick(&slider, Qt::Key_Home);
        QCOMPARE(reads.count(), 3);
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(190, 12)); // in the groove, right of the handle
        QCOMPARE(reads.count(), 3);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(190, 12));
        QCOMPARE(reads.count(), 4);
        QCOMPARE(reads.at(3).at(0).toInt(), slider.value());
        QVERIFY(slider.value() > 1);
    }

    // A press on a plain label is not a press on the window's background.
    void formPressesAreItsOwnOnly()
    {
        DesignForm form(QSizeF(15240, 10530));
        auto* label = new QLabel(QStringLiteral("Base de temps:"));
        form.place(label, QRectF(1500, 1500, 3000, 300));
        form.resize(1016, 702);
        form.show();
        QSignalSpy presses(&form, &DesignForm::mousePressed);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(presses.count(), 0);
        QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(presses.count(), 1);
    }

    void checkBoxClickFromCode()
    {
        // A check box set from code raises its Click only when the value changes.
        QCheckBox box;
        QSignalSpy clicks(&box, &QCheckBox::toggled);
        box.setChecked(true);
        box.setChecked(true);
        box.setChecked(false);
        QCOMPARE(clicks.count(), 2);
    }

    void timer()
    {
        Timer t;
        QSignalSpy ticks(&t, &Timer::tick);
        t.setInterval(0);
        QVERIFY(!t.isTicking()); // interval 0 never ticks
        t.setInterval(70000);
        QCOMPARE(t.interval(), 65535);
        t.setInterval(5);
        QVERIFY(t.isTicking());
        t.setEnabled(false);
        QVERIFY(!t.isTicking());
        t.fire();
        QCOMPARE(ticks.count(), 1);
        t.setEnabled(true);
        QTRY_VERIFY(ticks.count() >= 3);
        // Neither an interval of 0 nor a hold lets it tick on its own.
        for (bool hold : {false, true}) {
            t.setInterval(hold ? 5 : 0);
            Timer::holdAll(hold);
            t.setInterval(hold ? 6 : 0); // the hold applies from the next change
            const auto before = ticks.count();
            QTest::qWait(40);
            QCOMPARE(ticks.count(), before);
            QVERIFY(t.isTicking() == hold); // held, it still counts as ticking
            Timer::holdAll(false);
        }
    }

    void scriptedDialogsRecordTexts()
    {
        ScriptedDialogs script;
        script.answers = {Answer::No};
        script.texts = {QStringLiteral("12,5")};
        QCOMPARE(dialogs().message(nullptr, QStringLiteral("Voulez-vous quitter ?"), Buttons::YesNoCancel,
                                   QStringLiteral("Quitter")),
                 Answer::No);
        QCOMPARE(dialogs().input(nullptr, QStringLiteral("Vitesse ?")), QStringLiteral("12,5"));
        QCOMPARE(dialogs().input(nullptr, QStringLiteral("Encore ?")), QString()); // cancelled
        // An empty queue answers as the close box would.
        QCOMPARE(dialogs().message(nullptr, QStringLiteral("x"), Buttons::OkCancel, QStringLiteral("t")),
                 Answer::Cancel);
        QCOMPARE(script.asked.size(), size_t(4));
        QCOMPARE(script.asked[0].text, QStringLiteral("Voulez-vous quitter ?"));
        QCOMPARE(script.asked[0].title, QStringLiteral("Quitter"));
        QCOMPARE(script.asked[0].buttons, Buttons::YesNoCancel);
        QCOMPARE(script.asked[1].kind, ScriptedDialogs::Question::Input);
    }

    void defaultButtonTakesEnter()
    {
        Opener w;
        auto* ok = new QPushButton(QStringLiteral("VALIDATION"));
        auto* edit = new QLineEdit;
        w.form()->place(ok, QRectF(150, 150, 1500, 450));
        w.form()->place(edit, QRectF(150, 750, 1500, 300));
        w.setDefaultButton(ok);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy clicks(ok, &QPushButton::clicked);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
        // Another key the box leaves to its window is not a click (F7: bound
        // to nothing, so it reaches the window's own key handling).
        QTest::keyClick(edit, Qt::Key_F7);
        QCOMPARE(clicks.count(), 1);
        ok->setEnabled(false);
        QTest::keyClick(edit, Qt::Key_Enter);
        QCOMPARE(clicks.count(), 1);
    }

    void windowLifecycle()
    {
        Opener opener;
        opener.show();
        CountingWindow* made = nullptr;
        int creations = 0;
        WindowSlot slot([&](QWidget* parent) {
            ++creations;
            made = new CountingWindow(parent);
            return made;
        });
        auto* w = static_cast<CountingWindow*>(slot.open(&opener));
        QCOMPARE(creations, 1);
        QCOMPARE(w->loads, 1);
        QVERIFY(w->isVisible());
        QVERIFY(w->isMaximized());
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QVERIFY(w->paints >= 1); // first display
        w->value = 42;

        // Hiding keeps the window; the opener repaints; reopening does not load again.
        const int openerPaints = opener.paints;
        w->hideToOpener();
        QVERIFY(!w->isVisible());
        QCOMPARE(opener.paints, openerPaints + 1);
        const int paints = w->paints;
        QCOMPARE(slot.open(&opener), w);
        QCOMPARE(w->loads, 1);
        QCOMPARE(w->value, 42);
        QCOMPARE(w->paints, paints + 1); // re-showing repaints

        // A message box over it repaints it when it closes.
        ScriptedDialogs script;
        w->ask(QStringLiteral("?"), Buttons::Ok, QStringLiteral("t"));
        QCOMPARE(w->paints, paints + 2);

        // The title-bar close discards it: the next opening makes a new one and loads it.
        QPointer<CountingWindow> old = w;
        w->close();
        QVERIFY(!slot.exists());
        auto* again = static_cast<CountingWindow*>(slot.open(&opener));
        QCOMPARE(creations, 2);
        QVERIFY(again != old.data());
        QCOMPARE(again->loads, 1);
        QCOMPARE(again->value, 0);
        QTRY_VERIFY(old.isNull());
    }

    void dragDeliversOverAndDrop()
    {
        Opener w;
        auto* surface = new Surface(QSizeF(6000, 3000));
        w.form()->place(surface, QRectF(0, 0, 6000, 3000));
        surface->setUserScale(0, 0, 10, 5);
        auto* letter = new DraggableLabel(QStringLiteral("A"));
        w.form()->place(letter, QRectF(7000, 0, 300, 300));
        w.resize(1016, 702);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy over(surface, &Surface::dragOver);
        QSignalSpy drop(surface, &Surface::dragDrop);

        QTest::mousePress(letter, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(letter->isDragging());
        // Move the pointer over the middle of the surface, in the label's coordinates.
        const QRectF area = surface->contentArea();
        const QPoint middle = surface->mapTo(&w, (area.topLeft() + QPointF(area.width() / 2, area.height() / 2)).toPoint());
        const QPoint inLabel = letter->mapFrom(&w, middle);
        QMouseEvent move(QEvent::MouseMove, inLabel, letter->mapToGlobal(inLabel), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(letter, &move);
        QCOMPARE(over.count(), 1);
        QCOMPARE(over.at(0).at(0).value<DraggableLabel*>(), letter);
        const QPointF pos = over.at(0).at(1).toPointF();
        QVERIFY(std::abs(pos.x() - 5) < 0.05 && std::abs(pos.y() - 2.5) < 0.05);
        QMouseEvent up(QEvent::MouseButtonRelease, inLabel, letter->mapToGlobal(inLabel), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(letter, &up);
        QCOMPARE(drop.count(), 1);
        QVERIFY(!letter->isDragging());
    }
};

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
