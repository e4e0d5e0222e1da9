#include "shell/forms/spoken_figures.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "shell/forms/accessible_controls.h"
#include "shell/forms/keyboard.h"

namespace soravel {

class DrawnFigures : public QObject {
    Q_OBJECT
public:
    DrawnFigures(QWidget* surface, std::function<QStringList()> f) : QObject(surface), figures(std::move(f))
    {
        setObjectName(QStringLiteral("figuresdessinees"));
    }
    std::function<QStringList()> figures;
};

namespace {

QString accessibleText(QWidget* w, QAccessible::Text t)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(t) : QString();
}

bool hasDigit(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

// What `w` says as a figure, or nothing when it is not one: a label that
// shows a number and does not introduce a control (its text is the
// control's name), a box, list, bar or slider with its value.
QString figureOf(QWidget* w)
{
    const QString unit = w->property(kHeardUnit).toString();
    // A control's name ends with the colon of the label that introduces it.
    QString what = accessibleText(w, QAccessible::Name).simplified();
    if (what.endsWith(QLatin1Char(':')))
        what.chop(1);
    what = what.trimmed();
    const auto figure = [&](const QString& value) {
        // Nothing shown, nothing said.
        if (value.isEmpty())
            return QString();
        // Always "what : value": a value the name happens to hold ("(100000
        // maximum)") is still said.
        const QString v = unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
        return what.isEmpty() ? v : what + QStringLiteral(" : ") + v;
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // A number shown, alone or after "=" or ":" ("6400 km", "t = .5 s",
        // "Distance Terre-satellite : 6400 km"), not digits in a caption
        // ("Isaac Newton (1642-1727)").
        static const QRegularExpression shown(QStringLiteral("(^|[=:])\\s*[-−+]?[.,]?\\d"));
        if (label->buddy() || !what.contains(shown))
            return {};
        // The layer's name of a label holds what it shows, with its unit.
        return what;
    }
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return figure(box->displayText().trimmed());
    if (auto* list = qobject_cast<QComboBox*>(w))
        return figure(list->currentText().trimmed());
    if (auto* bar = qobject_cast<QAbstractSlider*>(w)) {
        // A bar named after the figure it sets ("Masse : 5 kg") says that
        // figure, not its position.
        if (what.contains(QStringLiteral(" : ")) && hasDigit(what.section(QStringLiteral(" : "), -1)))
            return what;
        return figure(QString::number(bar->value()));
    }
    return {};
}

// A scale's marks ("Graduation des x : -1 m", "... : -.9 m", ...) are said
// once, from the first to the last: four figures or more of the same name.
QStringList joinScales(const QStringList& lines)
{
    const QString sep = QStringLiteral(" : ");
    QMap<QString, QStringList> values;
    for (const QString& l : lines)
        if (l.contains(sep))
            values[l.section(sep, 0, 0)] << l.section(sep, 1);
    QStringList out;
    QSet<QString> said;
    for (const QString& l : lines) {
        const QString what = l.section(sep, 0, 0);
        const QStringList& v = values.value(what);
        if (!l.contains(sep) || v.size() < 4) {
            out << l;
        } else if (!said.contains(what)) {
            said.insert(what);
            out << what + sep + QStringLiteral("de %1 à %2").arg(v.first(), v.last());
        }
    }
    return out;
}

void gather(QWidget* container, QWidget* window, std::vector<ReadingItem>& items)
{
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisibleTo(window))
            continue;
        const QRect rect(w->mapTo(window, QPoint(0, 0)), w->size());
        const bool drawn = w->findChild<DrawnFigures*>(QString(), Qt::FindDirectChildrenOnly);
        if (qobject_cast<QGroupBox*>(w) || drawn)
            items.push_back({w, rect, true});
        else if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                 qobject_cast<QAbstractSlider*>(w))
            items.push_back({w, rect, false});
        else if (!qobject_cast<QAbstractButton*>(w))
            gather(w, window, items); // a form, a surface and its labels
    }
}

// Reading order as the Tab order takes it (keyboard.h): rows by their
// middles from the top, each from the left.
void read(QWidget* container, QWidget* window, QStringList& out)
{
    if (auto* drawn = container->findChild<DrawnFigures*>(QString(), Qt::FindDirectChildrenOnly))
        if (drawn->figures)
            out << drawn->figures();
    std::vector<ReadingItem> items;
    gather(container, window, items);
    sortInReadingOrder(items);
    for (const ReadingItem& item : items) {
        if (item.group) {
            read(item.widget, window, out);
            continue;
        }
        const QString f = figureOf(item.widget).simplified();
        if (!f.isEmpty() && !out.contains(f))
            out << f;
    }
}

} // namespace

QStringList spokenFigures(QWidget* window)
{
    QStringList out;
    read(window, window, out);
    return joinScales(out);
}

QString spokenFigure(QWidget* control) { return figureOf(control).simplified(); }

void setDrawnFigures(QWidget* surface, std::function<QStringList()> figures)
{
    delete surface->findChild<DrawnFigures*>(QString(), Qt::FindDirectChildrenOnly);
    new DrawnFigures(surface, std::move(figures));
}

} // namespace soravel

#include "spoken_figures.moc"
