/*
 * Builds the scene of the string and offers the operations on it that need more than setting one
 * field. The surface creates the lines, shapes and labels, and the view keeps pointers to them,
 * some of which the window uses to move things directly. Lines and shapes are plain data, so
 * showDamper(), colourMark() and ringTag() call sceneChanged() after altering them. Sizes given in
 * pixels are converted to the view's user units whenever a tag or the ring is placed, and the grid
 * is drawn on the surface's request.
 */
#include "waves/progressive/string_view.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>

#include "shell/builder/form_builder.h"
#include "shell/drawing/readout.h"
#include "shell/drawing/surface.h"
#include "waves/common/string_grid.h"

namespace soravel {

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kDamper(192, 192, 255);
constexpr int kMarkWidth = 5;      // px
constexpr int kVibratorWidth = 4;  // px
constexpr double kTagWidthPx = 5;
constexpr int kRingWidthPx = 2;     // the focus ring's line
constexpr double kRingGapPx = 3;    // px from the tag's edge to the middle of the ring's line

} // namespace

StringView::StringView(FormBuilder& window, QObject* parent) : QObject(parent)
{
    Look white;
    white.face = Qt::white;
    m_surface = window.surface({QStringLiteral("Ecran"), QStringLiteral("Corde"), {240, 0, 14640, 4425}, white});
    m_surface->setCursor(Qt::CrossCursor);
    // Set before the damper and the legend are placed, since both convert their positions into
    // this scale.
    m_surface->setUserScale(0, 0, kWidth, kHeight);
    connect(m_surface, &Surface::paintRequested, this, &StringView::drawGrid);

    buildDamper();
    // All the marks are created once, hidden, and reused whatever number the string shows. The
    // reference lets the loop store each new line in the array.
    for (SceneLine*& mark : m_marks) {
        SceneLine line;
        line.width = kMarkWidth;
        line.visible = false;
        mark = m_surface->addLine(line);
    }
    m_vibrator = m_surface->addLine({{0, 0}, {0, 0}, kRed, kVibratorWidth, true});
    SceneShape ring;
    ring.border = m_surface->palette().color(QPalette::Active, QPalette::Highlight);
    ring.borderWidth = kRingWidthPx;
    ring.visible = false;
    m_focusRing = m_surface->addShape(ring);
    m_redTag = makeTag(QStringLiteral("Rouge"), kRed, QStringLiteral("Étiquette du repère rouge"));
    m_blueTag = makeTag(QStringLiteral("bleu"), kBlue, QStringLiteral("Étiquette du repère bleu"));

    SceneLabel* scaleLegend = m_surface->addLabel(QStringLiteral("25 cm"));
    scaleLegend->setObjectName(QStringLiteral("Label4"));
    scaleLegend->setAccessibleName(QStringLiteral("Côté d'un carreau"));
    // Twips divided by kTwipsPerPixel give logical pixels, which fromLogical() turns into user
    // units.
    scaleLegend->moveTo(m_surface->fromLogical(QPointF(120, 120) / kTwipsPerPixel));
    m_readout = new Readout(m_surface, QStringLiteral("curseurt"), QStringLiteral("Position sous le pointeur"));
}

void StringView::buildDamper()
{
    // Over the right end: a rectangle with its lettering, placed in twips.
    const QPointF top = m_surface->fromLogical(QPointF(13920, 960) / kTwipsPerPixel);
    // The opposite corner is the origin plus the size, 735 by 2415 twips, which gives (14655,
    // 3375).
    const QPointF end = m_surface->fromLogical(QPointF(13920 + 735, 960 + 2415) / kTwipsPerPixel);
    SceneShape damper;
    damper.rect = QRectF(top, end);
    damper.fill = kDamper;
    damper.filled = true;
    damper.border = kDamper;
    m_damper = m_surface->addShape(damper);
    m_damperLetters = m_surface->addLabel(QStringLiteral("A\nM\nO\nR\nT\nI\nS\nS\nE\nU\nR"));
    m_damperLetters->setObjectName(QStringLiteral("amortisseurtext"));
    m_damperLetters->setAccessibleName(QStringLiteral("Amortisseur"));
    m_damperLetters->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Same size and origin as the rectangle, so the centred letters stand in its middle.
    m_damperLetters->setFixedScaleSize(damper.rect.size());
    m_damperLetters->moveTo(top);
}

// Makes a hidden, draggable tag with no text: a plain block of colour that placeTag() later sizes
// and positions.
SceneLabel* StringView::makeTag(const QString& name, const QColor& colour, const QString& accessible)
{
    SceneLabel* t = m_surface->addLabel(QString());
    t->setObjectName(name);
    t->setAccessibleName(accessible);
    // Without this the label would not paint its background, and the palette colour set below
    // would not show.
    t->setAutoFillBackground(true);
    QPalette p = t->palette();
    p.setColor(QPalette::Window, colour);
    t->setPalette(p);
    t->setDraggable(true);
    QSvgRenderer svg(QStringLiteral(":/waves/progressive/pointer_tag.svg"));
    QPixmap pm(32, 32);
    // A new pixmap has undefined contents, so it is cleared before the SVG is drawn on it.
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    svg.render(&painter);
    // The hot spot (16, 16) is the centre of the 32 by 32 picture.
    t->setCursor(QCursor(pm, 16, 16));
    t->hide();
    return t;
}

void StringView::showDamper(bool on)
{
    // The rectangle is scene data and the lettering is a widget, so each has to be switched in its
    // own way.
    m_damper->visible = on;
    m_damperLetters->setVisible(on);
    m_surface->sceneChanged();
}

void StringView::colourMark(int i, const QColor& colour)
{
    if (i >= 0 && i < kMaxMarks) {
        m_marks[size_t(i)]->colour = colour;
        m_surface->sceneChanged();
    }
}

void StringView::placeTag(SceneLabel* tag, int i, double height)
{
    if (i < 0 || i >= kMaxMarks)
        return;
    // Over the mark: its top and length, its left edge 2 pixels left of it.
    const SceneLine* m = m_marks[size_t(i)];
    // User units per pixel across. On a surface 1000 logical pixels wide this is 14.727 / 1000,
    // about 0.0147, which makes the 5-pixel tag about 0.074 units wide.
    const double pixel = m_surface->scaleWidth() / m_surface->logicalWidth();
    tag->setFixedScaleSize(QSizeF(kTagWidthPx * pixel, height));
    // The mark's ends may come in either order, so the smaller y is taken as its top. Starting 2
    // pixels to the left centres the 5-pixel tag on the mark.
    tag->moveTo(QPointF(m->p1.x() - 2 * pixel, std::min(m->p1.y(), m->p2.y())));
    // The ring has a rectangle of its own and does not follow the tag unless it is placed again
    // here.
    if (tag == m_ringed)
        placeRing();
}

void StringView::ringTag(SceneLabel* tag)
{
    // Stored first because placeRing() reads it. For null the ring is just hidden, and placeRing()
    // must not run.
    m_ringed = tag;
    m_focusRing->visible = tag != nullptr;
    if (tag)
        placeRing();
    m_surface->sceneChanged();
}

void StringView::placeRing()
{
    // The tag's rectangle widened by the gap, in the view's units.
    const QSizeF pixel(m_surface->scaleWidth() / m_surface->logicalWidth(),
                       m_surface->scaleHeight() / m_surface->logicalHeight());
    // Width and height have different scales, so the gap is converted separately for each to look
    // equal on all sides.
    const QPointF gap(kRingGapPx * pixel.width(), kRingGapPx * pixel.height());
    const QRectF tag(m_ringed->position(), m_ringed->designSize());
    m_focusRing->rect = tag.adjusted(-gap.x(), -gap.y(), gap.x(), gap.y());
}

void StringView::drawGrid() { waves::drawStringGrid(*m_surface, kWidth); }

} // namespace soravel
