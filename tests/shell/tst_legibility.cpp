// Every caption of every window fits its control at the sizes a window gets
// on common screens, indicators grow with the window, and a resize leaves
// every figure in place. The windows come from the catalogue, so a new
// activity is swept without editing this test.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTextDocument>
#include <cmath>

#include "app/catalogue.h"
#include "shell/drawing/surface.h"

using namespace soravel;

namespace {

const QSize kSizes[] = {{1016, 691}, {1024, 700}, {1024, 768}, {1366, 740},
                        {1600, 860}, {1920, 1050}, {2560, 1400}, {3840, 2160}};

QString strip(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

double widest(const QFontMetricsF& fm, const QString& text)
{
    double w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// What does not fit, as "name: text (needs w x h, has w x h)".
QString misfit(const QWidget* w, const QString& text, QSizeF needs, QSizeF has)
{
    // Half a pixel of slack for sub-pixel advances.
    if (needs.width() <= has.width() + 0.5 && needs.height() <= has.height() + 0.5)
        return {};
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(w->objectName(), text)
        .arg(needs.width(), 0, 'f', 1)
        .arg(needs.height(), 0, 'f', 1)
        .arg(has.width(), 0, 'f', 1)
        .arg(has.height(), 0, 'f', 1);
}

QString labelMisfit(const QLabel* l)
{
    const QString text = l->text();
    if (text.trimmed().isEmpty() || Qt::mightBeRichText(text) || l->textFormat() == Qt::RichText)
        return {};
    QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetricsF fm(l->font(), l);
    // QLabel's effective indent: a framed label keeps its text half an "x" in.
    if (l->indent() > 0 || (l->indent() < 0 && l->frameWidth() > 0))
        cr.setWidth(cr.width() - (l->indent() > 0 ? l->indent() : int(fm.horizontalAdvance(QLatin1Char('x')) / 2)));
    if (l->wordWrap()) {
        const QRectF br = fm.boundingRect(QRectF(0, 0, cr.width(), 1e6), Qt::TextWordWrap, text);
        return misfit(l, text, br.size(), cr.size());
    }
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    return misfit(l, text, QSizeF(widest(fm, text), fm.height() * lines), cr.size());
}

QString buttonMisfit(const QAbstractButton* b)
{
    const QString text = strip(b->text());
    if (text.trimmed().isEmpty())
        return {};
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const bool box = qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b);
    const QStyle::SubElement area = !box ? QStyle::SE_PushButtonContents
                                  : qobject_cast<const QCheckBox*>(b) ? QStyle::SE_CheckBoxContents
                                                                     : QStyle::SE_RadioButtonContents;
    const QRect r = b->style()->subElementRect(area, &opt, b);
    const QFontMetricsF fm(b->font(), b);
    return misfit(b, text, QSizeF(fm.horizontalAdvance(text), fm.height()), r.size());
}

QString boxMisfit(const QLineEdit* e)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QFontMetricsF fm(e->font(), e);
    const QString text = e->text();
    return misfit(e, text, QSizeF(text.isEmpty() ? 0 : fm.horizontalAdvance(text), fm.height()), r.size());
}

QString frameMisfit(const QGroupBox* g)
{
    if (g->title().trimmed().isEmpty())
        return {};
    const QFontMetricsF fm(g->font(), g);
    return misfit(g, g->title(), QSizeF(fm.horizontalAdvance(g->title()), fm.height()),
                  QSizeF(g->width(), g->contentsRect().top() + fm.height()));
}

QStringList misfits(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window) || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        QString m;
        if (auto* l = qobject_cast<QLabel*>(w))
            m = labelMisfit(l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            m = buttonMisfit(b);
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<QComboBox*>(e->parentWidget()))
            m = boxMisfit(e);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            m = frameMisfit(g);
        if (!m.isEmpty())
            out << m;
    }
    return out;
}

// The scale the layout gave a control (1 at design size).
double scaleOf(const QWidget* w)
{
    const QVariant s = w->property("soravelScale");
    return s.isValid() ? s.toDouble() : 1.0;
}

QStringList unscaledIndicators(QWidget* window, const QStyle* base)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        const double s = scaleOf(w);
        auto check = [&](QStyle::PixelMetric metric, const char* what) {
            const int designPx = base->pixelMetric(metric, nullptr, nullptr);
            const int actual = w->style()->pixelMetric(metric, nullptr, w);
            if (std::abs(actual - designPx * s) > 1.0)
                out << QStringLiteral("%1 %2: %3 px, expected %4 x %5")
                           .arg(w->objectName(), QLatin1String(what))
                           .arg(actual)
                           .arg(designPx)
                           .arg(s, 0, 'f', 2);
        };
        if (qobject_cast<QCheckBox*>(w))
            check(QStyle::PM_IndicatorWidth, "tick box");
        else if (qobject_cast<QRadioButton*>(w))
            check(QStyle::PM_ExclusiveIndicatorWidth, "radio indicator");
        else if (qobject_cast<QScrollBar*>(w))
            check(QStyle::PM_ScrollBarExtent, "arrow buttons");
    }
    return out;
}

// Texts too small to read: every caption at least the smallest point size a
// design gives (6 pt, the bench's graduations) times its control's scale,
// less what fitting a long caption to its box may take off. A size given in
// the wrong place (1 pt, bold) fits any box and reads as a smudge.
QStringList tinyTexts(QWidget* window)
{
    constexpr double kSmallestPt = 5;
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        const bool text = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QComboBox*>(w);
        // In the design screen's points: a 120-dpi screen shows 4 pt as 5.
        const double pt = w->font().pointSizeF() * w->logicalDpiY() / 96.0;
        if (text && pt < kSmallestPt * scaleOf(w))
            out << QStringLiteral("%1: %2 pt at a scale of %3").arg(w->objectName()).arg(pt).arg(scaleOf(w), 0, 'f', 2);
    }
    return out;
}

// What a surface keeps drawn (lines, shapes) is seen: every stroke at least
// a pixel wide, in a colour that exists (an invalid one paints black).
QStringList unseenStrokes(QWidget* window)
{
    QStringList out;
    for (Surface* s : window->findChildren<Surface*>()) {
        if (s->window() != window)
            continue;
        for (const auto& l : s->sceneLines())
            if (l->width < 1 || !l->colour.isValid())
                out << QStringLiteral("%1: a line %2 wide, colour %3").arg(s->objectName()).arg(l->width).arg(l->colour.name());
        for (const auto& sh : s->sceneShapes())
            if (sh->borderWidth < 1 || !sh->border.isValid() || (sh->filled && !sh->fill.isValid()))
                out << QStringLiteral("%1: a shape's border %2 wide").arg(s->objectName()).arg(sh->borderWidth);
    }
    return out;
}

// WCAG contrast ratio of two colours (1 to 21).
double contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Boxes showing a value the user cannot change must still read from the back of a class.
QStringList faintBoxes(QWidget* window)
{
    QStringList out;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (e->window() != window || !e->isVisibleTo(window) || e->isEnabled())
            continue;
        const QPalette& p = e->palette();
        const double c = contrast(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Disabled, QPalette::Base));
        if (c < 7)
            out << QStringLiteral("%1: contrast %2").arg(e->objectName()).arg(c, 0, 'f', 1);
    }
    return out;
}

// Scroll-bar thumbs must be the suite's mid-grey and stand out from their
// grooves (3:1, as any part of a control a user must find), on the pixels drawn: the thumb's face a quarter
// along it (clear of its grip), the groove in the middle of its larger part.
QStringList faintThumbs(QWidget* window)
{
    QStringList out;
    for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        if (bar->window() != window || !bar->isVisibleTo(window) || !bar->isEnabled() || bar->maximum() == bar->minimum())
            continue;
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.subControls = QStyle::SC_All;
        opt.orientation = bar->orientation();
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        opt.upsideDown = bar->invertedAppearance();
        if (bar->orientation() == Qt::Horizontal)
            opt.state |= QStyle::State_Horizontal;
        const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
        QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddPage, bar);
        const QRect sub = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubPage, bar);
        if (sub.width() * sub.height() > groove.width() * groove.height())
            groove = sub;
        if (thumb.isEmpty() || groove.width() < 3 || groove.height() < 3)
            continue;
        const QImage image = bar->grab().toImage();
        const double k = image.width() / double(bar->width()); // device pixels per widget pixel
        const bool across = bar->orientation() == Qt::Horizontal;
        const QPointF onThumb = across ? QPointF(thumb.left() + thumb.width() / 4.0, thumb.center().y())
                                       : QPointF(thumb.center().x(), thumb.top() + thumb.height() / 4.0);
        const QColor face = image.pixelColor((onThumb * k).toPoint());
        const QColor track = image.pixelColor((QPointF(groove.center()) * k).toPoint());
        const double c = contrast(face, track);
        // The suite's thumb is a mid-grey, the same on every screen (the
        // platform's own may be nearly the groove's colour).
        const bool midGrey = std::abs(face.red() - face.green()) <= 4 && std::abs(face.green() - face.blue()) <= 4 &&
            face.green() >= 0x60 && face.green() <= 0x98;
        if (!midGrey)
            out << QStringLiteral("%1 thumb %2: not the suite's mid-grey").arg(bar->objectName(), face.name());
        if (c < 3)
            out << QStringLiteral("%1 thumb %2 on groove %3: contrast %4")
                       .arg(bar->objectName(), face.name(), track.name())
                       .arg(c, 0, 'f', 2);
    }
    return out;
}

// A disabled button must look disabled and still be read: its caption's
// inkiest pixel against its face (the colour most of it shows), 4.5:1.
QStringList faintDisabledCaptions(QWidget* window)
{
    QStringList out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->window() != window || !b->isVisibleTo(window) || b->isEnabled() || strip(b->text()).trimmed().isEmpty())
            continue;
        const QImage image = b->grab().toImage();
        // The caption's part: a button less its frame; a tick box or a radio
        // button less its indicator.
        QRect caption = b->rect().adjusted(3, 3, -3, -3);
        QStyleOptionButton opt;
        opt.initFrom(b);
        if (qobject_cast<QCheckBox*>(b))
            caption = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
        else if (qobject_cast<QRadioButton*>(b))
            caption = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
        const double k = image.width() / double(b->width());
        caption = QRectF(caption.x() * k, caption.y() * k, caption.width() * k, caption.height() * k)
                      .toAlignedRect()
                      .intersected(image.rect());
        if (caption.isEmpty())
            continue;
        // The face: the commonest colour along the caption part's edges (a
        // large caption covers much of its middle).
        QHash<QRgb, int> ring;
        for (int x = caption.left(); x <= caption.right(); ++x)
            for (int y : {caption.top(), caption.bottom()})
                ++ring[image.pixel(x, y) | 0xff000000u];
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x : {caption.left(), caption.right()})
                ++ring[image.pixel(x, y) | 0xff000000u];
        const QRgb face = std::max_element(ring.keyValueBegin(), ring.keyValueEnd(),
                                           [](auto a, auto b) { return a.second < b.second; })->first;
        double inkiest = 1;
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = caption.left(); x <= caption.right(); ++x)
                inkiest = std::max(inkiest, contrast(QColor(image.pixel(x, y)), QColor(face)));
        if (inkiest < 4.5)
            out << QStringLiteral("%1 \"%2\" disabled: caption at contrast %3 on %4")
                       .arg(b->objectName(), strip(b->text()))
                       .arg(inkiest, 0, 'f', 2)
                       .arg(QColor(face).name());
    }
    return out;
}

// The share of a surface's pixels that differ from its background.
double ink(const Surface& s)
{
    const QImage& img = s.image();
    const QRgb background = s.backgroundColor().rgb() | 0xff000000u;
    qint64 marked = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            marked += (row[x] | 0xff000000u) != background;
    }
    return double(marked) / std::max<qint64>(1, qint64(img.width()) * img.height());
}

// Every window of the suite: the home window, About, each catalogue window
// and the windows they open that a test can reach (the options dialog).
std::vector<QWidget*> everyWindow(HomeWindow& home)
{
    std::vector<QWidget*> windows{&home, home.openAbout()};
    windows.back()->hide();
    for (size_t i = 0; i < home.entryLabels().size(); ++i) {
        SuiteWindow* w = home.openEntry(i);
        windows.push_back(w);
        for (QAction* a : w->findChildren<QAction*>())
            if (a->objectName() == QStringLiteral("carac")) { // the string's options dialog
                a->trigger();
                for (SuiteWindow* d : w->findChildren<SuiteWindow*>())
                    windows.push_back(d);
            }
        for (SuiteWindow* d : w->findChildren<SuiteWindow*>())
            d->hide();
        w->hide();
    }
    return windows;
}

} // namespace

class TestLegibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        prepareApplication();
        // Run again on another screen: it must be that one (a description
        // the platform could not read leaves the 96-dpi screen).
        if (const QByteArray dpi = qgetenv("SORAVEL_TEST_DPI"); !dpi.isEmpty())
            QCOMPARE(QWidget().logicalDpiY(), dpi.toInt());
    }
    // A size Qt refuses (0 or less) is dropped with a warning, and the text
    // keeps whatever size it had: it may still fit, and read wrong.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^QFont::"))); }

    void captionsFitAndIndicatorsScale_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize& s : kSizes)
            QTest::addRow("%dx%d", s.width(), s.height()) << s;
    }
    void captionsFitAndIndicatorsScale()
    {
        QFETCH(QSize, size);
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        QStyle* base = QStyleFactory::create(QStringLiteral("Fusion"));
        QStringList faults;
        for (QWidget* w : everyWindow(home)) {
            w->show();
            if (w->isWindow() && !qobject_cast<SuiteWindow*>(w)->opensMaximised())
                w->resize(w->sizeHint()); // dialogs keep their design size
            else
                w->resize(size);
            std::vector<QWidget*> checked{w};
            if (auto* sw = qobject_cast<SuiteWindow*>(w)) {
                sw->requestPaint();
                // The states the activity demonstrates show labels the load step
                // hides (at the smallest and largest sizes: they take time), and the windows
                // they open.
                const Activity* a = activity(sw->objectName());
                if (a && (size.width() == 1016 || size.width() == 3840))
                    for (const ActivityDemo& demo : a->demos)
                        demo.run(sw);
                for (SuiteWindow* opened : sw->findChildren<SuiteWindow*>())
                    if (opened->isVisible())
                        checked.push_back(opened);
            }
            QCoreApplication::processEvents(); // captions changed by the demos are fitted
            for (QWidget* c : checked)
                for (const QString& m : misfits(c) + unscaledIndicators(c, base) + faintBoxes(c) + tinyTexts(c) +
                                           unseenStrokes(c))
                    faults << c->objectName() + QStringLiteral(": ") + m;
            // Contrasts on the pixels drawn: thumbs at the smallest and largest
            // sizes; disabled captions at the largest, where strokes are
            // several pixels wide (at 1016 x 691 a "-" is one antialiased
            // pixel high and shows half its colour, enabled or not; the
            // colour is the same at every size).
            if (size.width() == 1016 || size.width() == 3840)
                for (QWidget* c : checked)
                    for (const QString& m : faintThumbs(c))
                        faults << c->objectName() + QStringLiteral(": ") + m;
            if (size.width() == 3840)
                for (QWidget* c : checked)
                    for (const QString& m : faintDisabledCaptions(c))
                        faults << c->objectName() + QStringLiteral(": ") + m;
            for (QWidget* c : checked)
                if (c != &home)
                    c->hide();
        }
        delete base;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // Each activity in the states it demonstrates, then a maximise: every
    // surface shows the same figure at the new size (a preview, a record, a
    // curve drawn tick by tick are not lost).
    void figuresSurviveAResize()
    {
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        const auto& all = activities();
        int demos = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            for (const ActivityDemo& demo : all[i].demos) {
                SuiteWindow* w = home.openEntry(i);
                w->resize(1016, 691);
                w->requestPaint();
                demo.run(w);
                std::vector<std::pair<Surface*, double>> before;
                for (Surface* s : w->findChildren<Surface*>())
                    if (s->isVisibleTo(w))
                        before.emplace_back(s, ink(*s));
                w->resize(2560, 1400);
                QCoreApplication::processEvents();
                for (const auto& [s, was] : before) {
                    const double now = ink(*s);
                    // Lines thin relative to the surface as it grows: compare shares loosely.
                    QVERIFY2(was == 0 ? now == 0 : (now > 0.4 * was && now < 2.5 * was),
                             qPrintable(QStringLiteral("%1 %2 after %3: %4 of the pixels marked, %5 before")
                                            .arg(w->objectName(), s->objectName(), demo.name)
                                            .arg(now)
                                            .arg(was)));
                }
                w->hide();
                ++demos;
            }
        }
        QVERIFY(demos >= 4);
    }
};

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
