#include "shell/forms/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QScrollBar>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>

#include "shell/forms/caption_text.h"
#include <utility>

namespace soravel {

QString heardName(const QString& what, const QString& shown)
{
    const QString name = what.simplified();
    if (shown.isEmpty() || name.contains(shown))
        return name.isEmpty() ? shown : name;
    // A caption that already says what it is ("Période du fondamental: To = 2 s").
    if (name.isEmpty() || shown.contains(name, Qt::CaseInsensitive))
        return shown;
    return name + QStringLiteral(" : ") + shown;
}

namespace {

// Set on a box the watcher made read-only, so that enabling it gives back a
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

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t);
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
    // What the box shows (a password box shows its mask, never its text).
    QString shown() const override { return box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText(); }
};

// A drop-down list named by what it sets ("Précision :"), its current item
// as its value; Qt's own names a list by its current item on this platform.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? list()->currentText() : QAccessibleWidget::text(t);
    }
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
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? QString::number(slider()->value()) : QAccessibleWidget::text(t);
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
class LabelAccessible : public QAccessibleWidget, public ShownText {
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
            const QString unit = label()->property(kHeardUnit).toString();
            const QString shown = shownText(label());
            return heardName(label()->accessibleName(),
                             unit.isEmpty() || shown.isEmpty() ? shown : shown + QLatin1Char(' ') + unit);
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
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }

    QString shown() const override { return shownText(label()); }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// Qt's standard dialogs (files, messages, input) keep Qt's own accessible
// controls and names; the suite's interfaces are for the suite's windows.
bool inSuiteWindow(const QObject* object)
{
    const auto* w = qobject_cast<const QWidget*>(object);
    return w && !w->window()->inherits("QFileDialog") && !w->window()->inherits("QMessageBox") &&
           !w->window()->inherits("QInputDialog") && !w->window()->inherits("QColorDialog") &&
           !w->window()->inherits("QFontDialog");
}

QAccessibleInterface* controlFactory(const QString&, QObject* object)
{
    if (!inSuiteWindow(object))
        return nullptr;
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
    app->installEventFilter(new ReadOnlyWhileDisabled(app));
    // Factories installed last are asked first.
    QAccessible::installFactory(controlFactory);
    app->setProperty("soravelReadOnlyWhileDisabled", true);
}

} // namespace soravel
