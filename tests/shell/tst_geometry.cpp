// Where controls stand, in every window the suite shows (home, About, each
// activity in each state it demonstrates, the windows they open, the help
// windows) at a small window and at a 4K one: every visible control lies
// inside its window's client area, inside the design area and inside the
// form or frame that holds it, with a width and a height; no two controls,
// nor two captions, lie over one another; the buttons the design centres are
// shown centred.
#include <QApplication>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <set>

#include "shell/forms/design_form.h"
#include "shell/drawing/surface.h"
#include "shell/windows/help_window.h"
#include "tests/support/every_window.h"

using namespace soravel;

namespace {

using test::holderOf;

QString named(const QWidget* w)
{
    return w->window()->objectName() + QLatin1Char('/') + w->objectName() + QLatin1Char(' ') +
        QLatin1String(w->metaObject()->className());
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Within `outer`, a pixel of rounding aside.
bool inside(const QRect& r, const QRect& outer)
{
    return outer.adjusted(-1, -1, 1, 1).contains(r);
}

void checkWindow(QWidget* window, QSize size, bool loadState, QStringList& faults)
{
    auto* suite = qobject_cast<SuiteWindow*>(window);
    if (!suite)
        return;
    if (suite->isMaximized() || suite->isFullScreen())
        suite->showNormal();
    suite->resize(size); // laid out at once: the geometry needs no painting
    DesignForm* form = suite->form();
    const QRect client(form->mapTo(window, QPoint(0, 0)), form->size());
    if (!inside(client, window->rect()))
        faults << named(form) + QStringLiteral(" at ") + rectText(client) + QStringLiteral(" outside its window ") +
                rectText(window->rect());
    // The design, scaled and centred in the form: a control past it stands
    // where the design has no room (a design size given height by width
    // crowds every control into a corner of the window).
    // (The help window's text and OK fill the window, whatever its design.)
    const bool help = qobject_cast<HelpWindow*>(window) != nullptr;
    const QRect design = QRectF(form->designOrigin(), form->designTwips() * (form->scale() / kTwipsPerPixel))
                             .toAlignedRect();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        QWidget* holder = holderOf(w);
        if (!holder)
            continue;
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        // A control laid out to no width or no height is not seen at all; a
        // shape's size may show a value, none at 0 (a level, an amplitude).
        if ((w->width() <= 0 || w->height() <= 0) && !w->inherits("soravel::ShapeControl"))
            faults << named(w) + QStringLiteral(" shown empty, ") + rectText(inWindow);
        // A rule may run past the window's edge, cut there (the decay
        // window's lower-left frame is drawn down to 10680 twips of 10530);
        // it still starts inside.
        const bool rule = w->inherits("soravel::RuleLine");
        if (rule ? !inside(QRect(inWindow.topLeft(), QSize(1, 1)), client) : !inside(inWindow, client))
            faults << named(w) + QStringLiteral(" at ") + rectText(inWindow) + QStringLiteral(" outside the client area ") +
                    rectText(client);
        else if (holder == form && !rule && !help && !inside(w->geometry(), design))
            faults << named(w) + QStringLiteral(" at ") + rectText(w->geometry()) +
                    QStringLiteral(" outside the design ") + rectText(design);
        else if (holder != form && !inside(w->geometry(), holder->rect()))
            faults << named(w) + QStringLiteral(" at ") + rectText(w->geometry()) + QStringLiteral(" outside its frame ") +
                    named(holder) + QLatin1Char(' ') + rectText(holder->rect());
    }
    // What a surface shows of its own at the opening (a legend, a letter, a
    // read-out) stands inside it: one moved out is not seen at all. (Later a
    // letter follows its point, off the table with an image beyond it.)
    for (Surface* surface : loadState ? window->findChildren<Surface*>() : QList<Surface*>())
        for (QWidget* w : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(window) && !surface->rect().contains(w->geometry().center()))
                faults << named(w) + QStringLiteral(" at ") + rectText(w->geometry()) + QStringLiteral(" outside its surface ") +
                        named(surface) + QLatin1Char(' ') + rectText(surface->rect());
    // Controls a user acts on never lie over one another (a box over a bar
    // hides one and takes the other's clicks), a pixel of rounding aside.
    QList<QWidget*> acted;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisibleTo(window) && holderOf(w) &&
            (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLineEdit*>(w) ||
             qobject_cast<QComboBox*>(w)))
            acted << w;
    // Nor does a caption lie over another: the two would read as one smudge.
    // (A caption's box may reach over a control's end, as the gas window's
    // "+" and "-" over their bar's arrows, its text clear of it.)
    QList<QWidget*> captions;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (auto* l = qobject_cast<QLabel*>(w); l && w->window() == window && w->isVisibleTo(window) && holderOf(w) &&
            !l->text().trimmed().isEmpty())
            captions << w;
    for (const QList<QWidget*>& set : {acted, captions})
        for (qsizetype i = 0; i < set.size(); ++i)
            for (qsizetype j = i + 1; j < set.size(); ++j) {
                const QRect a(set[i]->mapTo(window, QPoint(0, 0)), set[i]->size());
                const QRect b(set[j]->mapTo(window, QPoint(0, 0)), set[j]->size());
                if (a.adjusted(1, 1, -1, -1).intersects(b.adjusted(1, 1, -1, -1)))
                    faults << named(set[i]) + QStringLiteral(" over ") + named(set[j]) + QLatin1Char(' ') +
                            rectText(a) + QLatin1Char(' ') + rectText(b);
            }
    // The buttons the design centres across the window: on the form's middle,
    // within a design pixel of the layout's scale and a pixel of rounding.
    const double s = form->scale();
    const double middle = form->width() / 2.0;
    for (QPushButton* b : form->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (!b->isVisibleTo(window))
            continue;
        const QRectF twips = form->designLayout().rectOf(b);
        const bool placedCentred = twips.isValid()
            ? std::abs(twips.center().x() - form->designTwips().width() / 2) <= kTwipsPerPixel
            : qobject_cast<HelpWindow*>(window) != nullptr; // the help window's "OK", placed by its strip
        if (!placedCentred)
            continue;
        const double off = b->geometry().center().x() + 0.5 - middle;
        if (std::abs(off) > 1 + s)
            faults << named(b) + QStringLiteral(" %1 px off the window's middle").arg(off);
    }
}

} // namespace

class TestGeometry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void controlsInsideTheirWindowAndFrame_data()
    {
        // Every state at the small size; at 4K, where each window costs a
        // drawing of 8 million pixels, the load states, their dialogs and helps.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("demos");
        QTest::newRow("small screen") << QSize(1016, 691) << true;
        QTest::newRow("4K") << QSize(3840, 2160) << false;
    }
    void controlsInsideTheirWindowAndFrame()
    {
        QFETCH(QSize, size);
        QFETCH(bool, demos);
        ScriptedDialogs script;
        QStringList faults;
        int windows = 0, helps = 0;
        std::set<QWidget*> seen; // each window's first visit shows its load state
        test::everyWindow(
            [&](QWidget* w) {
                ++windows;
                helps += qobject_cast<HelpWindow*>(w) ? 1 : 0;
                checkWindow(w, size, seen.insert(w).second, faults);
            },
            {true, demos});
        QVERIFY(windows > (demos ? 30 : 20));
        QVERIFY(helps >= 7);
        faults.removeDuplicates(); // a window seen in several states
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
