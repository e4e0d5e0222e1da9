#include "shell/forms/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QFocusEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QScrollBar>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QPointer>
#include <QTextDocumentFragment>
#include <algorithm>

#include "shell/forms/caption_text.h"
#include <utility>

namespace soravel {

QString heardName(const QString& what, const QString& shown)
{
    // A caption's own colon ("restants:") is not said before the one added.
    QString name = what.simplified();
    while (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    if (shown.isEmpty() || name.contains(shown))
        return name.isEmpty() ? shown : name;
    // A caption that already says what it is ("Période du fondamental: To = 2 s").
    if (name.isEmpty() || shown.contains(name, Qt::CaseInsensitive))
        return shown;
    return name + QStringLiteral(" : ") + shown;
}

QString spokenCaption(const QString& caption)
{
    const QString c = caption.simplified();
    if (c == QLatin1String("+"))
        return QStringLiteral("plus");
    if (c == QLatin1String("-") || c == QString(QChar(0x2212)))
        return QStringLiteral("moins");
    if (c == QLatin1String("?"))
        return QStringLiteral("Aide");
    if (c == QLatin1String("R.A.Z.") || c == QLatin1String("RAZ"))
        return QStringLiteral("Remise à zéro");
    return {};
}

QString spokenText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("<<"), QStringLiteral("«"));
    t.replace(QStringLiteral(">>"), QStringLiteral("»"));
    return t;
}

namespace {

// Set on a box the watcher made read-only, so that enabling it gives back a
// box that was editable, and leaves a box read-only by design as it was.
const char* const kMadeReadOnly = "soravelMadeReadOnly";

// Qt's standard dialogs (files, messages, input) keep Qt's own accessible
// controls and names; the suite's interfaces are for the suite's windows.
bool inSuiteWindow(const QObject* object)
{
    const auto* w = qobject_cast<const QWidget*>(object);
    return w && !w->window()->inherits("QFileDialog") && !w->window()->inherits("QMessageBox") &&
           !w->window()->inherits("QInputDialog") && !w->window()->inherits("QColorDialog") &&
           !w->window()->inherits("QFontDialog");
}

class ControlsWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::EnabledChange:
            readOnlyWhileDisabled(watched);
            return false;
        case QEvent::FocusIn:
            return landWithoutSelecting(watched, static_cast<QFocusEvent*>(event));
        case QEvent::Show:
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                speakQuotes(box);
            return false;
        default:
            return false;
        }
    }

private:
    static void readOnlyWhileDisabled(QObject* watched)
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box)
            return;
        if (!box->isEnabled() && !box->isReadOnly()) {
            box->setReadOnly(true);
            box->setProperty(kMadeReadOnly, true);
        } else if (box->isEnabled() && box->property(kMadeReadOnly).toBool()) {
            box->setReadOnly(false);
            box->setProperty(kMadeReadOnly, false);
        }
    }

    // Qt selects the whole text of a box (or an editable list's box) that
    // Tab lands in; a screen reader then speaks the text a second time with
    // "selected", and "deselected" as Tab leaves. The box is given the focus
    // as a click gives it: the cursor where it was, nothing selected.
    static bool landWithoutSelecting(QObject* watched, QFocusEvent* event)
    {
        if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason)
            return false;
        auto* list = qobject_cast<QComboBox*>(watched);
        if (!qobject_cast<QLineEdit*>(watched) && !(list && list->isEditable()))
            return false;
        if (!inSuiteWindow(watched))
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(watched, &plain);
        return true;
    }

    // A message box is read by its text label: the label is named by the
    // text as it is said (the box shows the text as written).
    static void speakQuotes(QMessageBox* box)
    {
        for (QLabel* label : box->findChildren<QLabel*>()) {
            const QString said = spokenText(label->text());
            if (said != label->text())
                label->setAccessibleName(said);
        }
    }
};

// A control given a name of its own is heard by it, not by the labels tied
// to it: a screen reader reads a control's labels in place of its name, and
// "Amplitude:" or a "+" beside a bar say less than "Amplitude du mode 2fo"
// or "Température" (the labels still say what they label).
QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
withoutLabels(const QWidget* w, QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> rels)
{
    if (w->accessibleName().isEmpty())
        return rels;
    rels.erase(std::remove_if(rels.begin(), rels.end(),
                              [](const auto& r) { return r.second == QAccessible::Label; }),
               rels.end());
    return rels;
}

// What a label or box shows with the unit the window shows beside it.
QString withUnit(const QObject* o, const QString& shown)
{
    const QString unit = o->property(kHeardUnit).toString();
    return unit.isEmpty() || shown.isEmpty() ? shown : shown + QLatin1Char(' ') + unit;
}

// The piece of `text` around `offset` for a boundary: one character, the
// word or sentence holding it, or the whole (one-line) text.
std::pair<int, int> segment(const QString& text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int length = int(text.size());
    offset = std::clamp(offset, 0, length);
    switch (boundary) {
    case QAccessible::CharBoundary:
        return {offset, std::min(offset + 1, length)};
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        QTextBoundaryFinder finder(boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                         : QTextBoundaryFinder::Sentence,
                                   text);
        finder.setPosition(offset);
        const int start = finder.isAtBoundary() ? offset : int(finder.toPreviousBoundary());
        finder.setPosition(offset);
        const int end = int(finder.toNextBoundary());
        return {std::max(start, 0), end < 0 ? length : end};
    }
    default: // line, paragraph, no boundary: a text box holds one line
        return {0, length};
    }
}

// Reading a one-line text by character, word or sentence, for any control
// whose text is what `shown()` gives.
class ShownText : public QAccessibleTextInterface {
public:
    virtual QString shown() const = 0;

    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        std::tie(*start, *end) = segment(shown(), offset, boundary);
        return text(*start, *end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        const auto here = segment(shown(), offset, boundary);
        if (here.first <= 0) {
            *start = *end = 0;
            return {};
        }
        return textAtOffset(here.first - 1, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        const auto here = segment(shown(), offset, boundary);
        if (here.second >= characterCount()) {
            *start = *end = characterCount();
            return {};
        }
        return textAtOffset(here.second, boundary, start, end);
    }
};

// A text that is read, never selected or edited by a client (a label, a
// list's current item).
class ReadOnlyShownText : public ShownText {
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int offsetAtPoint(const QPoint&) const override { return 0; }
};

class TextBoxAccessible : public QAccessibleWidget,
                          public ShownText,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        s.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        if (writable())
            s.editable = true;
        else
            s.readOnly = true;
        return s;
    }

    // A box that shows a figure and takes no typing (read-only by design,
    // not for being disabled) is a read-out: heard as a label is, once,
    // "Amplitude du mode 2fo : 0 cm". A box a user types into is heard by
    // what it is, its text read once after it.
    QAccessible::Role role() const override
    {
        return readout() ? QAccessible::StaticText : QAccessible::EditableText;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && readout())
            return heardName(QAccessibleWidget::text(t), withUnit(box(), shown().simplified()));
        return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t);
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return withoutLabels(box(), QAccessibleWidget::relations(match));
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value)
            QAccessibleWidget::setText(t, text);
        else if (writable())
            box()->setText(text);
    }

    // Reading, selecting, moving the cursor: allowed in every state.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + int(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    // Writing: only into a box a user could type into.
    void deleteText(int start, int end) override
    {
        if (writable())
            box()->setText(box()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override
    {
        if (writable())
            box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override
    {
        if (writable())
            box()->setText(box()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    bool writable() const { return box()->isEnabled() && !box()->isReadOnly(); }
    bool readout() const
    {
        return box()->isReadOnly() && !box()->property(kMadeReadOnly).toBool() &&
               !qobject_cast<QComboBox*>(box()->parentWidget()) && box()->echoMode() == QLineEdit::Normal;
    }
    // What the box shows (a password box shows its mask, never its text).
    QString shown() const override { return box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText(); }
};

// A drop-down list named by what it sets ("Précision :"), its current item
// as its value; Qt's own names a list by its current item on this platform.
// Its value, the item it shows, is its Text interface too: a screen reader
// reads a list by its name, then that text, "Précision liste déroulante
// .02" (the name holding the value too would be heard twice).
class ListAccessible : public QAccessibleWidget, public ReadOnlyShownText {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // What it sets, its caption's colon left out; the screen reader
            // reads the value after it, from the Text interface.
            QString what = QAccessibleWidget::text(t).simplified();
            while (what.endsWith(QLatin1Char(':')) || what.endsWith(QLatin1Char(' ')))
                what.chop(1);
            return what;
        }
        return t == QAccessible::Value ? list()->currentText() : QAccessibleWidget::text(t);
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return withoutLabels(list(), QAccessibleWidget::relations(match));
    }
    // Read-only text: what the list shows (choosing is done in its popup).
    QString shown() const override { return list()->currentText(); }
    QRect characterRect(int) const override { return rect(); }
    int childCount() const override { return list()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == list()->view())
            return 0;
        if (list()->isEditable() && child->object() == list()->lineEdit())
            return 1;
        return -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        // A disabled list opens no popup a client could choose in.
        if ((action != showMenuAction() && action != pressAction()) || !list()->isEnabled())
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// A scroll bar or slider whose value a client can set only when a user
// could (Qt's own sets the value of a disabled one).
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(QAbstractSlider* slider)
        : QAccessibleWidget(slider, qobject_cast<QScrollBar*>(slider) ? QAccessible::ScrollBar : QAccessible::Slider)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // A bar whose value is a figure in a unit (kHeardUnit) is heard with
    // it, "Température : 50 °C"; a screen reader speaks a change of the
    // focused bar by its Value alone, which is the same figure ("51").
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !slider()->property(kHeardUnit).toString().isEmpty())
            return heardName(QAccessibleWidget::text(t), withUnit(slider(), QString::number(slider()->value())));
        return t == QAccessible::Value ? QString::number(slider()->value()) : QAccessibleWidget::text(t);
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return withoutLabels(slider(), QAccessibleWidget::relations(match));
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (slider()->isEnabled())
            slider()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(widget()); }
};

// What a label shows, as plain text: rich text without its tags, a caption
// without its "&" (the access key's mark).
QString shownText(const QLabel* label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
    return label->buddy() ? withoutAccessKey(text).simplified() : text.simplified();
}

// A label heard as it is seen: its name is what it shows or, when the label
// is given a name of what it is ("Temps sous le pointeur"), that name and
// what it shows ("Temps sous le pointeur : t = .5 s"), read when asked, so a
// figure that changes at every tick raises no event (Qt's label announces a
// change only when it has no name of its own). The shown text is also its
// Text interface.
class LabelAccessible : public QAccessibleWidget, public ReadOnlyShownText {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // A figure whose unit the window shows elsewhere (a graduation)
            // is heard with it: "Graduation des x : -1 m".
            return heardName(label()->accessibleName(), withUnit(label(), shownText(label())));
        }
        if (t == QAccessible::Value)
            return {};
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto rels = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy())
            if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
                rels.append({buddy, QAccessible::Labelled});
        return rels;
    }

    // Read-only text: what the label shows.
    QRect characterRect(int) const override { return rect(); }

    QString shown() const override { return shownText(label()); }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// A frame is heard as the group it is, by its title, as focus enters it.
// The screen reader this platform has reads Qt's own group box, and a
// panel, as "panel" (in French "tableau de bord"), and no role Qt gives
// reaches it as a grouping; a layered pane is read by its name alone. A
// frame without a title is a section, which it passes over in silence.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QGroupBox* frame) : QAccessibleWidget(frame, QAccessible::LayeredPane) {}

    QAccessible::Role role() const override { return title().isEmpty() ? QAccessible::Section : QAccessible::LayeredPane; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && frame()->accessibleName().isEmpty())
            return title();
        return QAccessibleWidget::text(t);
    }

private:
    QGroupBox* frame() const { return static_cast<QGroupBox*>(widget()); }
    QString title() const { return withoutAccessKey(frame()->title()).simplified(); }
};

// The menu bar or menu that shows `action`.
QWidget* ownerOf(const QAction* action)
{
    for (QObject* o : action->associatedObjects())
        if (qobject_cast<QMenuBar*>(o) || qobject_cast<QMenu*>(o))
            return static_cast<QWidget*>(o);
    return nullptr;
}

// A menu entry whose caption a listener cannot make out ("?") is heard by
// it in words ("Aide"). Qt names an entry by its caption alone, with no way
// to give it a name, so such an entry has this interface: everything else
// as Qt's entry has it (its menu as its child, its press or show-menu
// action, its states), read through its menu bar.
class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuEntryAccessible(QAction* action) : m_action(action) {}

    bool isValid() const override { return m_action && ownerOf(m_action); }
    QObject* object() const override { return m_action; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(ownerOf(m_action)); }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu()) : nullptr;
    }
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* c = child(0);
        return c && c->rect().contains(x, y) ? c : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        const QString caption = withoutAccessKey(m_action->text());
        switch (t) {
        case QAccessible::Name: {
            const QString said = spokenCaption(caption);
            return said.isEmpty() ? caption : said;
        }
        case QAccessible::Accelerator:
            return m_action->shortcut().toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QWidget* owner = ownerOf(m_action);
        QRect r;
        if (auto* bar = qobject_cast<QMenuBar*>(owner))
            r = bar->actionGeometry(m_action);
        else if (auto* menu = qobject_cast<QMenu*>(owner))
            r = menu->actionGeometry(m_action);
        return owner ? r.translated(owner->mapToGlobal(QPoint(0, 0))) : r;
    }
    QAccessible::Role role() const override { return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget* owner = ownerOf(m_action);
        if (!owner || !owner->isVisible() || !m_action->isVisible())
            s.invisible = true;
        if (auto* bar = qobject_cast<QMenuBar*>(owner); bar && bar->activeAction() == m_action)
            s.focused = true;
        if (auto* menu = qobject_cast<QMenu*>(owner); menu && menu->activeAction() == m_action)
            s.focused = true;
        if (owner && owner->style()->styleHint(QStyle::SH_Menu_MouseTracking))
            s.hotTracked = true;
        s.disabled = m_action->isSeparator() || !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        s.hasPopup = m_action->menu() != nullptr;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_action || m_action->isSeparator())
            return {};
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!m_action->isEnabled())
            return;
        if (name == pressAction()) {
            m_action->trigger();
        } else if (name == showMenuAction()) {
            if (m_action->menu() && m_action->menu()->isVisible())
                m_action->menu()->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(ownerOf(m_action)))
                bar->setActiveAction(m_action);
            else if (auto* menu = qobject_cast<QMenu*>(ownerOf(m_action)))
                menu->setActiveAction(m_action);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> m_action;
};

QAccessibleInterface* controlFactory(const QString&, QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object)) {
        QWidget* owner = ownerOf(action);
        if (owner && inSuiteWindow(owner) && !spokenCaption(withoutAccessKey(action->text())).isEmpty())
            return new MenuEntryAccessible(action);
        return nullptr;
    }
    if (!inSuiteWindow(object))
        return nullptr;
    if (auto* frame = qobject_cast<QGroupBox*>(object); frame && !frame->isCheckable())
        return new FrameAccessible(frame);
    if (auto* box = qobject_cast<QLineEdit*>(object))
        return new TextBoxAccessible(box);
    if (auto* list = qobject_cast<QComboBox*>(object))
        return new ListAccessible(list);
    if (auto* label = qobject_cast<QLabel*>(object))
        return new LabelAccessible(label);
    if (auto* slider = qobject_cast<QAbstractSlider*>(object))
        return new SliderAccessible(slider);
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->property("soravelReadOnlyWhileDisabled").toBool())
        return;
    app->installEventFilter(new ControlsWatcher(app));
    // Factories installed last are asked first.
    QAccessible::installFactory(controlFactory);
    app->setProperty("soravelReadOnlyWhileDisabled", true);
}

} // namespace soravel
