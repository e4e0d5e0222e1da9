#include "shell/forms/design_form.h"

#include "shell/forms/caption_fit.h"
#include "shell/forms/suite_style.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace soravel {

namespace {

// `w` painted in `colour` behind its children.
void fillBehind(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

double designFontFactor(const QWidget* widget)
{
    const int dpi = widget ? widget->logicalDpiY() : 96;
    return 96.0 / (dpi > 0 ? dpi : 96);
}

DesignLayout::Item* DesignLayout::find(const QWidget* widget)
{
    for (auto& item : m_items)
        if (item.widget == widget)
            return &item;
    return nullptr;
}

const DesignLayout::Item* DesignLayout::find(const QWidget* widget) const
{
    for (const auto& item : m_items)
        if (item.widget == widget)
            return &item;
    return nullptr;
}

void DesignLayout::place(QWidget* widget, const QRectF& twips)
{
    if (!widget)
        return;
    if (widget->parentWidget() != m_owner)
        widget->setParent(m_owner);
    const double pt = widget->font().pointSizeF();
    if (Item* existing = find(widget)) {
        existing->twips = twips;
        existing->fontPt = pt;
        applyTo(*existing);
        return;
    }
    m_items.push_back({widget, twips, pt});
    applyTo(m_items.back());
}

void DesignLayout::setRect(QWidget* widget, const QRectF& twips)
{
    if (Item* item = find(widget)) {
        item->twips = twips;
        applyTo(*item);
    }
}

QRectF DesignLayout::rectOf(const QWidget* widget) const
{
    const Item* item = find(widget);
    return item ? item->twips : QRectF();
}

double DesignLayout::designFontOf(const QWidget* widget) const
{
    const Item* item = find(widget);
    return item ? item->fontPt : 0.0;
}

void DesignLayout::setDesignFont(QWidget* widget, double fontPt)
{
    if (Item* item = find(widget)) {
        item->fontPt = fontPt;
        applyTo(*item);
    }
}

void DesignLayout::applyTo(Item& item) const
{
    if (!item.widget)
        return;
    const double k = m_scale / kTwipsPerPixel;
    // Edges are rounded, not sizes, so neighbouring controls never overlap
    // or gap by a pixel at odd scales.
    const int left = int(std::lround(m_origin.x() + item.twips.left() * k));
    const int top = int(std::lround(m_origin.y() + item.twips.top() * k));
    const int right = int(std::lround(m_origin.x() + item.twips.right() * k));
    const int bottom = int(std::lround(m_origin.y() + item.twips.bottom() * k));
    SuiteStyle::setScaleOf(item.widget, m_scale);
    // A control the design gives a size keeps a pixel of it at any scale: a
    // rule of 15 twips must not round away below the design size.
    const int width = std::max(item.twips.width() > 0 ? 1 : 0, right - left);
    const int height = std::max(item.twips.height() > 0 ? 1 : 0, bottom - top);
    item.widget->setGeometry(left, top, width, height);
    if (item.fontPt > 0)
        fitFont(item.widget, std::max(1.0, item.fontPt * m_scale * designFontFactor(item.widget)));
    if (auto* nested = dynamic_cast<DesignContainer*>(item.widget.data()))
        nested->designLayout().apply(m_scale);
}

void DesignLayout::refit()
{
    for (auto& item : m_items)
        if (item.widget && item.fontPt > 0)
            fitFont(item.widget, std::max(1.0, item.fontPt * m_scale * designFontFactor(item.widget)));
}

void DesignLayout::apply(double scale, QPointF originPx)
{
    m_scale = scale;
    m_origin = originPx;
    std::erase_if(m_items, [](const Item& i) { return i.widget.isNull(); });
    for (auto& item : m_items)
        applyTo(item);
}

DesignForm::DesignForm(QSizeF designTwips, QWidget* parent)
    : QWidget(parent), m_designTwips(designTwips), m_layout(this)
{
    setMouseTracking(true);
}

void DesignForm::setBackground(const QColor& colour) { fillBehind(this, colour); }

void DesignForm::relayout()
{
    // A form held by another container gets its scale from that container.
    if (parentWidget() && dynamic_cast<DesignContainer*>(parentWidget()))
        return;
    const double dw = m_designTwips.width() / kTwipsPerPixel;
    const double dh = m_designTwips.height() / kTwipsPerPixel;
    if (dw <= 0 || dh <= 0 || width() <= 0 || height() <= 0)
        return;
    const double s = std::min(width() / dw, height() / dh);
    m_origin = QPointF(std::floor((width() - dw * s) / 2), std::floor((height() - dh * s) / 2));
    m_layout.apply(s, m_origin);
    // Every child of the form has its new size: now the paint events a
    // resize left pending run.
    for (QWidget* child : findChildren<QWidget*>())
        if (auto* pending = dynamic_cast<DeferredPainting*>(child))
            pending->flushPendingPaint();
}

bool DesignForm::event(QEvent* event)
{
    // A child's caption changed (Qt asks its parent to lay it out again):
    // fonts are fitted to the new captions.
    if (event->type() == QEvent::LayoutRequest)
        m_layout.refit();
    return QWidget::event(event);
}

void DesignForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
    emit resized();
}

QPointF DesignForm::toTwips(QPointF px) const
{
    // The scale is never 0: a form of no size is not laid out (1 until it is).
    return (px - m_origin) * (kTwipsPerPixel / m_layout.scale());
}

void DesignForm::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(toTwips(event->position()));
}

void DesignForm::mousePressEvent(QMouseEvent* event)
{
    // Only a press on the form's own background: a label, rule or picture
    // that ignores its press hands it up to here, and it is not the form's.
    if (childAt(event->position().toPoint()))
        return;
    emit mousePressed(event->button(), toTwips(event->position()));
}

void DesignForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (childAt(event->position().toPoint()))
        return;
    emit mouseReleased(event->button(), toTwips(event->position()));
}

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent), m_layout(this) {}

bool Frame::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        m_layout.refit();
    return QGroupBox::event(event);
}

void Frame::setBackground(const QColor& colour) { fillBehind(this, colour); }

RuleLine::RuleLine(QColor colour, QWidget* parent) : QWidget(parent), m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RuleLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_colour);
}

double designScaleOf(const QWidget* widget)
{
    auto* container = widget ? dynamic_cast<DesignContainer*>(widget->parentWidget()) : nullptr;
    const double s = container ? container->designLayout().scale() : 1.0;
    return s > 0 ? s : 1.0;
}

} // namespace soravel
