#include "shell/drawing/scene_label.h"

#include <QFontMetrics>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "shell/drawing/surface.h"
#include "shell/forms/design_form.h"
#include "shell/forms/fonts.h"

namespace soravel {

SceneLabel::SceneLabel(const QString& text, QWidget* surface) : DraggableLabel(text, surface)
{
    setDraggable(false);
    m_designFont = font();
    // The font inherited from the surface is the surface's laid-out font, the
    // layout's scale and the screen's dpi both applied: a label takes the
    // surface's design size back (measure and relayout apply them once).
    if (auto* container = surface ? dynamic_cast<DesignContainer*>(surface->parentWidget()) : nullptr) {
        const double designPt = container->designLayout().designFontOf(surface);
        if (designPt > 0)
            m_designFont.setPointSizeF(designPt);
    }
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    measure();
}

void SceneLabel::measure() const
{
    m_measuredText = text();
    // Sizes come from the design font at the design screen's 96 dpi, so the
    // widths a window reads to place a label are the same on every screen.
    const QFontMetricsF fm = designMetrics(m_designFont);
    const QStringList lines = text().split(QLatin1Char('\n'));
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    m_designPx = QSizeF(width + 1, fm.height() * lines.size());
    m_renderedPt = 0; // the rendered size must be measured again
}

void SceneLabel::setDesignFont(const QFont& f)
{
    m_designFont = f;
    measure();
    relayout();
}

void SceneLabel::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    measure();
    relayout();
}

void SceneLabel::setFixedScaleSize(QSizeF size)
{
    if (size == m_fixedSize)
        return;
    m_fixedSize = size;
    relayout();
}

QSizeF SceneLabel::designSize() const
{
    if (m_fixedSize.isValid())
        return m_fixedSize;
    if (text() != m_measuredText) // the caption was changed through QLabel::setText
        measure();
    auto* s = qobject_cast<Surface*>(parentWidget());
    if (!s)
        return m_designPx;
    // Logical pixels to the surface's scale.
    return QSizeF(m_designPx.width() * s->scaleWidth() / s->logicalWidth(),
                  m_designPx.height() * s->scaleHeight() / s->logicalHeight());
}

void SceneLabel::moveTo(QPointF pos)
{
    m_pos = pos;
    relayout();
}

void SceneLabel::relayout()
{
    auto* s = qobject_cast<Surface*>(parentWidget());
    if (!s)
        return;
    const QRectF area = s->contentArea();
    const double k = area.width() / s->logicalWidth(); // widget pixels per logical pixel
    const double pt = std::max(1.0, m_designFont.pointSizeF() * k * designFontFactor(this));
    if (pt != m_renderedPt) {
        QFont f = m_designFont;
        f.setPointSizeF(pt);
        setFont(f);
        // The rendered font may run a little wider than the design metrics
        // scaled (hinting): never cut the caption.
        const QFontMetrics fm(f, this);
        int width = 0;
        const QStringList lines = text().split(QLatin1Char('\n'));
        for (const QString& line : lines)
            width = std::max(width, fm.horizontalAdvance(line));
        m_renderedPx = QSize(width + 2, fm.height() * int(lines.size()));
        m_renderedPt = pt;
    }
    const QPointF logical = s->toLogical(m_pos);
    const int x = int(std::lround(area.left() + logical.x() * k));
    const int y = int(std::lround(area.top() + logical.y() * k));
    QRect r;
    if (m_fixedSize.isValid()) {
        const QPointF far = s->toLogical(m_pos + QPointF(m_fixedSize.width(), m_fixedSize.height()));
        r = QRect(x, y, std::max(1, int(std::lround(std::abs(far.x() - logical.x()) * k))),
                  std::max(1, int(std::lround(std::abs(far.y() - logical.y()) * k))));
    } else {
        // A boxed label's frame stands inside its rectangle, and its text keeps
        // an indent from the frame (half an "x", as QLabel does): room for both.
        const int textIndent = indent() >= 0 ? indent()
                             : frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                                : 0;
        const int frame = 2 * frameWidth() + textIndent;
        const int w = std::max(int(std::lround(m_designPx.width() * k)), m_renderedPx.width()) + frame;
        const int h = std::max(int(std::lround(m_designPx.height() * k)), m_renderedPx.height()) + frame;
        r = QRect(x, y, std::max(1, w + 1), std::max(1, h + 1));
    }
    if (r != geometry())
        setGeometry(r);
}

void SceneLabel::updateFocusMark(const QRect& where)
{
    if (auto* s = qobject_cast<Surface*>(parentWidget()))
        s->update(s->focusMarkAround(where));
}

void SceneLabel::focusInEvent(QFocusEvent* e)
{
    DraggableLabel::focusInEvent(e);
    updateFocusMark(geometry());
}

void SceneLabel::focusOutEvent(QFocusEvent* e)
{
    DraggableLabel::focusOutEvent(e);
    updateFocusMark(geometry());
}

void SceneLabel::moveEvent(QMoveEvent* e)
{
    DraggableLabel::moveEvent(e);
    if (hasFocus()) { // the mark leaves where the label stood
        updateFocusMark(QRect(e->oldPos(), size()));
        updateFocusMark(geometry());
    }
}

void SceneLabel::resizeEvent(QResizeEvent* e)
{
    DraggableLabel::resizeEvent(e);
    if (hasFocus()) {
        updateFocusMark(QRect(pos(), e->oldSize()));
        updateFocusMark(geometry());
    }
}

} // namespace soravel
