#include "shell/read_only_while_disabled.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace soravel {

namespace {

// Set on a box this filter made read-only, so that enabling it gives back a
// box that was editable, and leaves a box read-only by design as it was.
const char* const kMadeReadOnly = "soravelMadeReadOnly";

class ReadOnlyWhileDisabled : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::EnabledChange)
            return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box)
            return false;
        if (!box->isEnabled() && !box->isReadOnly()) {
            box->setReadOnly(true);
            box->setProperty(kMadeReadOnly, true);
        } else if (box->isEnabled() && box->property(kMadeReadOnly).toBool()) {
            box->setReadOnly(false);
            box->setProperty(kMadeReadOnly, false);
        }
        return false;
    }
};

} // namespace

void installReadOnlyWhileDisabled()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->property("soravelReadOnlyWhileDisabled").toBool())
        return;
    app->installEventFilter(new ReadOnlyWhileDisabled(app));
    app->setProperty("soravelReadOnlyWhileDisabled", true);
}

} // namespace soravel
