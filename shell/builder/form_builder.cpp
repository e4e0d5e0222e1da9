/*
 * Turns Control rows into live Qt widgets parented to one container. A creating method builds its
 * widget, applies what is particular to its kind, then hands it to setUp, which sets the object
 * name, font, accessible texts and text colours and places the widget by its design rectangle.
 * Rules and shapes bypass setUp: they get a name and a place, but no font or accessible text.
 * Placement goes through the container's own DesignLayout, so the container must be a
 * DesignContainer.
 */
#include "shell/builder/form_builder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "shell/drawing/surface.h"
#include "shell/forms/accessible_controls.h"
#include "shell/forms/caption_text.h"
#include "shell/forms/controls.h"
#include "shell/forms/design_form.h"
#include "shell/forms/fonts.h"

namespace soravel {

namespace {

void colour(QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    if (!c.isValid())
        return;
    // Starts from the widget's current palette, so roles coloured by earlier calls survive: a
    // button takes its face first and its text colour later, in setUp.
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

} // namespace

Look sans(double pt, bool bold, bool underline) { return Look{pt, bold, underline}; }

Look serif(double pt, bool bold)
{
    Look l{pt, bold};
    l.family = "MS Serif";
    return l;
}

Look times(double pt, bool bold)
{
    Look l{pt, bold};
    l.family = "Times New Roman";
    return l;
}

QFont fontOf(const Look& look)
{
    return designFont(QString::fromUtf8(look.family), look.pt, look.bold, look.underline);
}

QRectF insideSurface(QPointF surfaceCorner, double x, double y, double w, double h)
{
    // The border's thickness is in pixels, so it is converted to twips before it shifts the corner
    // on both axes; the size passes through unchanged.
    const double edge = kSurfaceBorderPx * kTwipsPerPixel;
    return {surfaceCorner.x() + edge + x, surfaceCorner.y() + edge + y, w, h};
}

FormBuilder::FormBuilder(QWidget* container) : m_container(container)
{
    // layout() dereferences this same cast at each placement, so a container of another type
    // breaks the builder's precondition. The check exists only in builds with assertions.
    Q_ASSERT(dynamic_cast<DesignContainer*>(container));
}

DesignLayout& FormBuilder::layout() const { return dynamic_cast<DesignContainer*>(m_container)->designLayout(); }

// setAccessible matters only to widgets that are not buttons; the button branch sets its texts
// regardless.
void FormBuilder::setUp(QWidget* w, const Control& c, bool setAccessible)
{
    w->setObjectName(c.name);
    w->setFont(fontOf(c.look));
    if (qobject_cast<QAbstractButton*>(w)) {
        // A button is heard by its caption, as it changes (Qt reads it and
        // announces each change), its purpose as its description. A caption
        // a voice cannot say ("+", "R.A.Z.") is named in words ("plus",
        // "Remise à zéro"); another of signs alone ("<") has the purpose
        // lead its name too. The purpose stays its description, where a
        // client looks for what a button does.
        const QString caption = withoutAccessKey(c.caption).simplified();
        // A caption with letters and no special spoken form gets no explicit name here, which
        // leaves Qt to read the caption itself.
        const bool words = std::any_of(caption.cbegin(), caption.cend(), [](QChar ch) { return ch.isLetter(); });
        if (const QString said = spokenCaption(caption); !said.isEmpty())
            w->setAccessibleName(said);
        else if (!words && !c.accessible.isEmpty())
            w->setAccessibleName(heardName(c.accessible, caption));
        // A purpose equal to the caption is left out, or a screen reader would say the same words
        // twice.
        if (!c.accessible.isEmpty() && c.accessible != caption)
            w->setAccessibleDescription(c.accessible);
    } else if (setAccessible) {
        const QString name = c.accessible.isEmpty() ? withoutAccessKey(c.caption).simplified() : c.accessible;
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
    // Labels paint with WindowText and push buttons with ButtonText, so both roles are set. Text
    // boxes use Text, which textBox sets itself.
    colour(w, QPalette::WindowText, c.look.text);
    colour(w, QPalette::ButtonText, c.look.text);
    layout().place(w, c.twips);
}

QLabel* FormBuilder::label(const Control& c)
{
    auto* l = new QLabel(c.caption, m_container);
    if (c.look.align)
        l->setAlignment(c.look.align);
    l->setWordWrap(c.look.wrap);
    if (c.look.face.isValid()) {
        // A child label shows its parent's background unless it fills its own, so the Window
        // colour alone would not appear.
        l->setAutoFillBackground(true);
        colour(l, QPalette::Window, c.look.face);
    }
    Control placed = c;
    // Empty means a width or a height of zero or less, so a row giving just one of the two has
    // both replaced. The row's font is passed in because the label receives its own only in setUp.
    if (placed.twips.size().isEmpty())
        placed.twips.setSize(autoSizeTwips(c.caption, fontOf(c.look)));
    // A label's name is what it says unless the row gives one; Qt reads it
    // from the caption, so a caption set later is read as it changes.
    setUp(l, placed, !c.accessible.isEmpty());
    return l;
}

QLabel* FormBuilder::notice(const Control& c)
{
    // Works on a copy: the red text, base background and centring fill in what the row left unset,
    // while wrapping is forced on.
    Control n = c;
    if (!n.look.text.isValid())
        n.look.text = kNoticeRed;
    if (!n.look.face.isValid())
        n.look.face = m_container->palette().color(QPalette::Base);
    if (!n.look.align)
        n.look.align = Qt::AlignCenter;
    n.look.wrap = true;
    QLabel* l = label(n);
    l->setFrameShape(QFrame::Box);
    return l;
}

QPushButton* FormBuilder::button(const Control& c)
{
    auto* b = new QPushButton(c.caption, m_container);
    colour(b, QPalette::Button, c.look.face);
    setUp(b, c);
    return b;
}

QPushButton* FormBuilder::orangeButton(Control c)
{
    c.look.face = kOrangeFace;
    return button(c);
}

QCheckBox* FormBuilder::checkBox(const Control& c)
{
    auto* b = new QCheckBox(c.caption, m_container);
    setUp(b, c);
    return b;
}

QLineEdit* FormBuilder::textBox(const Control& c)
{
    // The row's caption is the label that introduces the box: its accessible
    // name, not its text.
    auto* t = new QLineEdit(m_container);
    if (c.look.align)
        t->setAlignment(c.look.align);
    // A line edit paints from Base and Text, roles that setUp does not touch.
    colour(t, QPalette::Base, c.look.face);
    colour(t, QPalette::Text, c.look.text);
    setUp(t, c);
    return t;
}

QComboBox* FormBuilder::comboBox(const Control& c)
{
    auto* box = new QComboBox(m_container);
    setUp(box, c);
    return box;
}

ScrollBar* FormBuilder::scrollBar(const Control& c, Qt::Orientation orientation, const Range& range)
{
    auto* bar = new ScrollBar(orientation, m_container);
    // The limits come before the value because setValue clamps to the range in force: a start of
    // 150 in a 0 to 200 row would be cut if the bar still had a shorter range.
    bar->setLimits(range.min, range.max);
    bar->setChanges(range.small, range.large);
    bar->setValue(range.value);
    setUp(bar, c);
    return bar;
}

Frame* FormBuilder::frame(const Control& c)
{
    auto* f = new Frame(c.caption, m_container);
    if (c.look.face.isValid())
        f->setBackground(c.look.face);
    setUp(f, c);
    return f;
}

Surface* FormBuilder::surface(const Control& c, bool border)
{
    auto* s = new Surface(c.twips.size(), border, m_container);
    s->setBackgroundColor(c.look.face.isValid() ? c.look.face : m_container->palette().color(QPalette::Base));
    setUp(s, c);
    return s;
}

RuleLine* FormBuilder::rule(const QString& name, const QRectF& twips, QColor colour)
{
    auto* r = new RuleLine(colour, m_container);
    r->setObjectName(name);
    layout().place(r, twips);
    return r;
}

ShapeControl* FormBuilder::shape(const QString& name, ShapeControl::Kind kind, QColor border, QColor fill,
                                 const QRectF& twips)
{
    auto* s = new ShapeControl(kind, border, fill, m_container);
    s->setObjectName(name);
    layout().place(s, twips);
    return s;
}

PictureControl* FormBuilder::picture(const Control& c, const QString& svgPath)
{
    auto* p = new PictureControl(svgPath, m_container);
    setUp(p, c);
    return p;
}

} // namespace soravel
