/*
 * Reads the values of a window's controls into pairs of name and text, and puts such pairs back.
 * Capturing, checking, applying and marking each start from settables(), which walks the window
 * afresh, so nothing is cached between calls. valueOf() writes the text, checkValue() judges it
 * against the control's present kind and range, and apply() relies on that check when it reads the
 * text back. Marks go on after the values, since applyControls() skips a control that is disabled
 * or hidden.
 */
#include "shell/lessons/lesson_settings.h"

#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QValidator>

#include "shell/forms/caption_text.h"
#include "shell/forms/controls.h"
#include "shell/lessons/lesson_marks.h"

namespace soravel {

namespace {

// Dynamic property set by setNotKeptInLessons(); an object that never had it reads as false and is
// kept.
const char* const kNotKept = "soravel_notKeptInLessons";

// One settable control of a window: a widget or a marked menu entry.
struct Settable {
    QString name;
    // Exactly one of the two pointers is set, and neither is owned: a Settable is good only while
    // the window's controls live.
    QWidget* widget = nullptr;
    QAction* entry = nullptr;
};

// The object name is the key of a value in a lesson, so an unnamed control cannot be kept. Names
// in "qt_" are those Qt gives its own inner widgets, such as the line edit of a spin box.
bool keptName(const QObject* o)
{
    const QString n = o->objectName();
    return !n.isEmpty() && !n.startsWith(QLatin1String("qt_")) && !o->property(kNotKept).toBool();
}

bool settableWidget(const QWidget* w)
{
    if (qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QComboBox*>(w))
        return true;
    // Named one by one rather than as QAbstractButton, since a push button has no value to keep;
    // the functions below can then treat any button as a box with a flag.
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return true;
    // A box fixed by a lesson is read-only as every disabled box is, and
    // still the lesson's.
    const auto* text = qobject_cast<const QLineEdit*>(w);
    return text && (!text->isReadOnly() || isFixedByLesson(text));
}

// The window's own settable controls (not those of the windows it opened).
std::vector<Settable> settables(const QWidget* window)
{
    std::vector<Settable> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren() also goes down into child dialogs; their widgets answer window() with the
        // dialog and are left out.
        if (w->window() == window && keptName(w) && settableWidget(w))
            out.push_back({w->objectName(), w, nullptr});
    }
    const auto* main = qobject_cast<const QMainWindow*>(window);
    if (QMenuBar* bar = main ? main->menuBar() : nullptr) {
        // Finds the actions parented to the bar or to something below it, such as its menus; an
        // action owned by the window itself is not seen.
        for (QAction* a : bar->findChildren<QAction*>()) {
            if (a->isCheckable() && keptName(a))
                out.push_back({a->objectName(), nullptr, a});
        }
    }
    return out;
}

const Settable* find(const std::vector<Settable>& all, const QString& name)
{
    for (const Settable& s : all)
        if (s.name == name)
            return &s;
    return nullptr;
}

QString valueOf(const Settable& s)
{
    if (s.entry)
        return lessonFlag(s.entry->isChecked());
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(s.widget))
        return QString::number(slider->value());
    if (const auto* list = qobject_cast<const QComboBox*>(s.widget))
        return QString::number(list->currentIndex());
    if (const auto* box = qobject_cast<const QAbstractButton*>(s.widget))
        return lessonFlag(box->isChecked());
    // The cast needs no test: settableWidget() lets through only the kinds handled above and line
    // edits.
    return qobject_cast<const QLineEdit*>(s.widget)->text();
}

QString wrong(const QString& name, const QString& value, const QString& why)
{
    // One arg() call with three strings fills the places in a single pass, so a "%2" inside the
    // value is shown as written and not replaced.
    return QStringLiteral("La valeur « %1 » du réglage « %2 » %3").arg(lessonQuote(value), name, why);
}

QString checkValue(const Settable& s, const QString& value)
{
    if (s.entry || qobject_cast<const QAbstractButton*>(s.widget)) {
        if (!lessonFlagValue(value))
            return wrong(s.name, value, QStringLiteral("n'est ni « oui » ni « non »."));
        return {};
    }
    int low = 0, high = 0;
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(s.widget)) {
        low = slider->minimum();
        high = slider->maximum();
    } else if (const auto* list = qobject_cast<const QComboBox*>(s.widget)) {
        // Indexes run from 0: a list of 4 entries takes 0 to 3, and an empty one gives 0 to -1,
        // which refuses every number.
        high = list->count() - 1;
    } else {
        const auto* text = qobject_cast<const QLineEdit*>(s.widget);
        if (value.size() > text->maxLength())
            return wrong(s.name, value, QStringLiteral("est trop longue (%1 caractères au plus).").arg(text->maxLength()));
        if (const QValidator* v = text->validator()) {
            // validate() may alter the text and position it is given, hence the copy. Only Invalid
            // refuses: an Intermediate text is one a user could have typed so far.
            QString copy = value;
            int pos = 0;
            if (v->validate(copy, pos) == QValidator::Invalid)
                return wrong(s.name, value, QStringLiteral("ne peut pas s'écrire dans cette case."));
        }
        return {};
    }
    const std::optional<int> n = lessonInteger(value);
    if (!n)
        return wrong(s.name, value, QStringLiteral("n'est pas un nombre entier."));
    if (*n < low || *n > high)
        return wrong(s.name, value, QStringLiteral("est hors des limites (de %1 à %2).").arg(low).arg(high));
    return {};
}

// Whether a user could set the control now.
bool reachable(const Settable& s, const QWidget* window)
{
    if (s.entry)
        return s.entry->isEnabled() && s.entry->isVisible();
    // isVisibleTo() and not isVisible(): in a window made for a lesson and not shown yet,
    // isVisible() would be false for every control.
    return s.widget->isEnabled() && s.widget->isVisibleTo(window);
}

QObject* objectOf(const Settable& s) { return s.entry ? static_cast<QObject*>(s.entry) : s.widget; }

// Whether a lesson keeps the control's value: one a user could set, or one
// a lesson fixed or hid (what the window then shows is the lesson's).
bool kept(const Settable& s, const QWidget* window)
{
    if (reachable(s, window))
        return true;
    const QObject* o = objectOf(s);
    if (!isFixedByLesson(o) && !isHiddenByLesson(o))
        return false;
    // Each obstacle must come from the lesson. A box fixed by the lesson but hidden by the window
    // gives true for the first half and false for the second, so it is not kept.
    const bool enabled = s.entry ? s.entry->isEnabled() : s.widget->isEnabled();
    const bool shown = s.entry ? s.entry->isVisible() : s.widget->isVisibleTo(window);
    return (enabled || isFixedByLesson(o)) && (shown || isHiddenByLesson(o));
}

// `value` must have passed checkValue() for this control, as the parsed results are dereferenced
// untested. Except for the scroll bar, whose setValue() does nothing on an equal value, each
// branch compares first so that an unchanged control raises no signal.
void apply(const Settable& s, const QString& value)
{
    if (s.entry) {
        if (s.entry->isChecked() != *lessonFlagValue(value))
            s.entry->trigger();
        return;
    }
    if (auto* slider = qobject_cast<Slider*>(s.widget)) {
        // Read on release: moved, then let go.
        const int v = *lessonInteger(value);
        if (slider->value() != v) {
            slider->setValue(v);
            emit slider->released(v);
        }
        return;
    }
    if (auto* bar = qobject_cast<QAbstractSlider*>(s.widget)) {
        bar->setValue(*lessonInteger(value)); // a scroll bar's Change: raised when the value changes
        return;
    }
    if (auto* list = qobject_cast<QComboBox*>(s.widget)) {
        const int i = *lessonInteger(value);
        if (list->currentIndex() != i) {
            list->setCurrentIndex(i);
            // setCurrentIndex() does not raise activated(), which Qt keeps for a user's choice, so
            // it is emitted here for the window's handlers.
            emit list->activated(i);
        }
        return;
    }
    if (auto* box = qobject_cast<QAbstractButton*>(s.widget)) {
        // A click toggles, so it is made only when the state differs. An auto-exclusive option
        // button does not uncheck on a click: one saved as "non" is cleared when the one saved as
        // "oui" in its group is clicked.
        if (box->isChecked() != *lessonFlagValue(value))
            box->click();
        return;
    }
    auto* text = qobject_cast<QLineEdit*>(s.widget);
    if (text->text() != value)
        text->setText(value);
}

} // namespace

std::vector<LessonEntry> captureControls(const QWidget* window)
{
    std::vector<LessonEntry> out;
    for (const Settable& s : settables(window))
        if (kept(s, window))
            out.push_back({s.name, valueOf(s)});
    return out;
}

QString checkControls(const QWidget* window, const std::vector<LessonEntry>& entries)
{
    const std::vector<Settable> all = settables(window);
    for (const LessonEntry& e : entries) {
        const Settable* s = find(all, e.name);
        if (!s)
            return QStringLiteral("Le réglage « %1 » n'existe pas dans la fenêtre « %2 ».")
                .arg(lessonQuote(e.name), window->objectName());
        const QString why = checkValue(*s, e.value);
        if (!why.isEmpty())
            return why;
    }
    return {};
}

void applyControls(QWidget* window, const std::vector<LessonEntry>& entries)
{
    // Listed once, before any handler runs: controls that appear while the entries are applied are
    // not set by this call.
    const std::vector<Settable> all = settables(window);
    for (const LessonEntry& e : entries) {
        const Settable* s = find(all, e.name);
        // Checked again at its turn, because the handlers of an earlier entry may have disabled
        // this control, narrowed its range or refilled its list; it is then skipped without a
        // message.
        if (s && reachable(*s, window) && checkValue(*s, e.value).isEmpty())
            apply(*s, e.value);
    }
}

QString checkMarks(const QWidget* window, const std::vector<LessonControlMark>& marks)
{
    const std::vector<Settable> all = settables(window);
    for (const LessonControlMark& m : marks)
        if (!find(all, m.control))
            return QStringLiteral("Le réglage « %1 » marqué « %2 » n'existe pas dans la fenêtre « %3 ».")
                .arg(lessonQuote(m.control), lessonMarkWord(m.mark), window->objectName());
    return {};
}

void applyMarks(QWidget* window, const std::vector<LessonControlMark>& marks)
{
    const std::vector<Settable> all = settables(window);
    for (const LessonControlMark& m : marks) {
        const Settable* s = find(all, m.control);
        if (!s)
            continue;
        if (m.mark == LessonMark::Fixed) {
            if (s->entry)
                fixByLesson(s->entry);
            else
                fixByLesson(s->widget);
        } else if (s->entry) {
            hideByLesson(s->entry);
        } else {
            hideByLesson(s->widget);
        }
    }
}

std::vector<LessonControlMark> marksOf(const QWidget* window)
{
    std::vector<LessonControlMark> out;
    for (const Settable& s : settables(window)) {
        const QObject* o = objectOf(s);
        // A control both hidden and fixed is reported once, as hidden.
        if (isHiddenByLesson(o))
            out.push_back({s.name, LessonMark::Hidden});
        else if (isFixedByLesson(o))
            out.push_back({s.name, LessonMark::Fixed});
    }
    return out;
}

QString lessonControlLabel(const QWidget* window, const QString& name)
{
    const std::vector<Settable> all = settables(window);
    const Settable* s = find(all, name);
    QString heard;
    if (s && s->entry)
        heard = withoutAccessKey(s->entry->text());
    else if (s) {
        heard = s->widget->accessibleName();
        if (heard.isEmpty())
            if (const auto* button = qobject_cast<const QAbstractButton*>(s->widget))
                heard = withoutAccessKey(button->text());
    }
    heard = heard.simplified();
    // A control heard as "Vitesse" and named "vit" gives "Vitesse (vit)"; with nothing heard, or
    // no such control, the name stands alone.
    return heard.isEmpty() || heard == name ? name : heard + QStringLiteral(" (") + name + QLatin1Char(')');
}

// The control then drops out of settables(), so checkControls() and checkMarks() refuse a lesson
// that names it.
void setNotKeptInLessons(QWidget* control) { control->setProperty(kNotKept, true); }
void setNotKeptInLessons(QAction* entry) { entry->setProperty(kNotKept, true); }

} // namespace soravel
