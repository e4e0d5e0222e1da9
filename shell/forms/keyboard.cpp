#include "shell/forms/keyboard.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace soravel {

namespace {

bool takesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

// A control's own parts (a list's view and box) follow it, not the reading order.
bool partOfAnother(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractItemView*>(p) || p->focusProxy() ||
            takesTab(p))
            return true;
    return w->focusProxy() != nullptr;
}

} // namespace

void setReadingTabOrder(QWidget* window)
{
    struct Item {
        QWidget* widget;
        QRect rect; // in the window's pixels
    };
    std::vector<Item> items;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !takesTab(w) || partOfAnother(w, window))
            continue;
        items.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    // Rows: taken by their middles from the top; a row holds every control
    // whose middle lies within the height of the row's first control.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.rect.center().y() < b.rect.center().y(); });
    std::vector<Item> ordered;
    ordered.reserve(items.size());
    for (size_t i = 0; i < items.size();) {
        const QRect first = items[i].rect;
        size_t end = i + 1;
        while (end < items.size() && items[end].rect.center().y() <= first.bottom())
            ++end;
        std::stable_sort(items.begin() + long(i), items.begin() + long(end),
                         [](const Item& a, const Item& b) { return a.rect.left() < b.rect.left(); });
        ordered.insert(ordered.end(), items.begin() + long(i), items.begin() + long(end));
        i = end;
    }
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1].widget, ordered[i].widget);
}

QWidget* focusFirstControl(QWidget* window)
{
    QWidget* focused = window->focusWidget();
    if (focused && focused != window && focused->isVisible())
        return focused;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() == window && takesTab(w) && w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return w;
        }
    }
    return nullptr;
}

} // namespace soravel
