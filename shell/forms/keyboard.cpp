/*
 * Collects a window's controls with their positions, sorts them as a reader would meet them and
 * chains the Tab order accordingly. Frames are handled by recursion, so their contents stay
 * together. Finding the first control follows the focus chain as it stands, so the Tab order
 * should be set before the focus is given.
 */
#include "shell/forms/keyboard.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace soravel {

namespace {

bool takesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

// The controls and frames standing in `container`, through plain containers;
// a control's own parts (a list's view and box, a surface's letters) are its
// own business, not the reading order's.
void gather(QWidget* container, QWidget* window, std::vector<ReadingItem>& items)
{
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        // Window coordinates, so that items from different nested containers can be compared.
        const QRect rect(w->mapTo(window, QPoint(0, 0)), w->size());
        // Lists and views are recorded even if Tab skips them, which stops the descent into their
        // parts; readingOrder() drops them later.
        if (qobject_cast<QGroupBox*>(w))
            items.push_back({w, rect, true});
        else if (takesTab(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w))
            items.push_back({w, rect, false});
        else
            gather(w, window, items);
    }
}

// A frame is one item, read whole where it stands.
void readingOrder(QWidget* container, QWidget* window, std::vector<QWidget*>& out)
{
    std::vector<ReadingItem> items;
    gather(container, window, items);
    sortInReadingOrder(items);
    for (const ReadingItem& item : items) {
        QWidget* w = item.widget;
        if (item.group) {
            if (takesTab(w)) // a frame with a tick box of its own
                out.push_back(w);
            readingOrder(w, window, out);
        } else if (takesTab(w) && !w->focusProxy()) {
            out.push_back(w);
        }
    }
}

} // namespace

void sortInReadingOrder(std::vector<ReadingItem>& items)
{
    // Two sorts, because a single comparison mixing "same row" and "further left" would not be
    // transitive.
    std::stable_sort(items.begin(), items.end(),
                     [](const ReadingItem& a, const ReadingItem& b) { return a.rect.center().y() < b.rect.center().y(); });
    for (size_t i = 0; i < items.size();) {
        const QRect first = items[i].rect;
        size_t end = i + 1;
        // With a first item at top 10, height 20 (bottom 29), one of that height at top 15 (middle
        // 24) joins the row; one at top 30 (middle 39) starts the next.
        while (end < items.size() && items[end].rect.center().y() <= first.bottom())
            ++end;
        std::stable_sort(items.begin() + long(i), items.begin() + long(end),
                         [](const ReadingItem& a, const ReadingItem& b) { return a.rect.left() < b.rect.left(); });
        i = end;
    }
}

// Hidden and disabled controls are chained too, so they have their place once shown or enabled.
void setReadingTabOrder(QWidget* window)
{
    std::vector<QWidget*> ordered;
    readingOrder(window, window, ordered);
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1], ordered[i]);
}

QWidget* firstControl(QWidget* window)
{
    // The focus chain is a ring: coming back to the window ends the search.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && takesTab(w) && w->isVisibleTo(window) && w->isEnabled())
            return w;
    return nullptr;
}

QWidget* focusFirstControl(QWidget* window)
{
    QWidget* focused = window->focusWidget();
    // In a window not yet shown nothing is visible, so the first control takes the focus.
    if (focused && focused != window && focused->isVisible())
        return focused;
    QWidget* first = firstControl(window);
    if (first)
        first->setFocus(Qt::TabFocusReason);
    return first;
}

} // namespace soravel
