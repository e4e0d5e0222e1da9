/*
 * Keeps, for each window, a named list of other windows that can be found or made on demand. The
 * list lives in a hidden child object that the first attachment creates, so Qt deletes it with the
 * window. Lookups go through attachedTo, and the stored callbacks run only when a caller asks for
 * windows.
 */
#include "shell/lessons/attached_windows.h"

#include <QObject>
#include <QWidget>

namespace soravel {

namespace {

// Held by the window the others are attached to, and gone with it.
class Attached : public QObject {
public:
    explicit Attached(QObject* parent) : QObject(parent) { setObjectName(kName); }
    static constexpr const char* kName = "soravel_attached_lesson_windows";
    struct Entry {
        QString name;
        std::function<QWidget*()> existing, make;
    };
    std::vector<Entry> entries;
};

Attached* attachedTo(const QWidget* w)
{
    // Attached declares no Q_OBJECT, so the name is what picks it out among the children.
    // Searching direct children only keeps the list of a nested window from being taken for this
    // one's.
    return w ? w->findChild<Attached*>(QLatin1String(Attached::kName), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void attachLessonWindow(QWidget* to, const QString& name, std::function<QWidget*()> existing,
                        std::function<QWidget*()> make)
{
    Attached* a = attachedTo(to);
    if (!a)
        a = new Attached(to);
    for (const Attached::Entry& e : a->entries)
        if (e.name == name)
            return;
    a->entries.push_back({name, std::move(existing), std::move(make)});
}

std::vector<QWidget*> attachedLessonWindows(const QWidget* to)
{
    std::vector<QWidget*> out;
    if (const Attached* a = attachedTo(to))
        for (const Attached::Entry& e : a->entries)
            if (QWidget* w = e.existing())
                out.push_back(w);
    return out;
}

QWidget* makeAttachedLessonWindow(QWidget* to, const QString& name)
{
    if (const Attached* a = attachedTo(to))
        for (const Attached::Entry& e : a->entries)
            if (e.name == name) {
                // The existing window wins, so make runs only when existing returns null.
                QWidget* w = e.existing();
                return w ? w : e.make();
            }
    return nullptr;
}

} // namespace soravel
