/*
 * Names keys in French for display and keeps a window's key bindings, which its key handlers query
 * with each key press. The rows sit in one vector, identified by scope and command together.
 * Adding or removing a row announces the change by a signal, so whatever shows or binds the keys
 * can follow. Lookups go through one shared comparison of event and row, so they agree on what
 * counts as the same key.
 */
#include "shell/forms/key_table.h"

#include <QKeyEvent>
#include <QStringList>
#include <QWidget>

namespace soravel {

// Only the first combination of a sequence is named, modifiers in a fixed order: Shift+Ctrl+F1
// gives "Ctrl+Maj+F1". An empty sequence gives an empty text.
QString keyText(const QKeySequence& key)
{
    if (key.isEmpty())
        return {};
    const QKeyCombination c = key[0];
    QStringList parts;
    if (c.keyboardModifiers() & Qt::ControlModifier)
        parts << QStringLiteral("Ctrl");
    if (c.keyboardModifiers() & Qt::AltModifier)
        parts << QStringLiteral("Alt");
    if (c.keyboardModifiers() & Qt::ShiftModifier)
        parts << QStringLiteral("Maj");
    QString name;
    switch (c.key()) {
    case Qt::Key_Left: name = QStringLiteral("Flèche gauche"); break;
    case Qt::Key_Right: name = QStringLiteral("Flèche droite"); break;
    case Qt::Key_Up: name = QStringLiteral("Flèche haut"); break;
    case Qt::Key_Down: name = QStringLiteral("Flèche bas"); break;
    case Qt::Key_Space: name = QStringLiteral("Espace"); break;
    case Qt::Key_Escape: name = QStringLiteral("Échap"); break;
    case Qt::Key_Return: name = QStringLiteral("Entrée"); break;
    case Qt::Key_Enter: name = QStringLiteral("Entrée du pavé numérique"); break;
    case Qt::Key_Tab: name = QStringLiteral("Tab"); break;
    case Qt::Key_Backtab: name = QStringLiteral("Maj+Tab"); break;
    case Qt::Key_Menu: name = QStringLiteral("Menu"); break;
    case Qt::Key_Home: name = QStringLiteral("Début"); break;
    case Qt::Key_End: name = QStringLiteral("Fin"); break;
    case Qt::Key_PageUp: name = QStringLiteral("Page précédente"); break;
    case Qt::Key_PageDown: name = QStringLiteral("Page suivante"); break;
    // Letters and function keys take Qt's portable name, which does not vary with the system's
    // language.
    default: name = QKeySequence(c.key()).toString(QKeySequence::PortableText); break;
    }
    parts << name;
    return parts.join(QLatin1Char('+'));
}

QString keysText(const KeyBinding& row)
{
    QStringList names;
    for (const QKeySequence& k : row.keys)
        names << keyText(k);
    return names.join(QStringLiteral(" ou "));
}

// The table is a direct child of the window, so every control of that window reaches the same one,
// and it is destroyed with the window.
KeyTable* KeyTable::of(QWidget* w)
{
    QWidget* window = w->window();
    if (auto* t = window->findChild<KeyTable*>(QString(), Qt::FindDirectChildrenOnly))
        return t;
    auto* t = new KeyTable(window);
    t->setObjectName(QStringLiteral("touches"));
    return t;
}

void KeyTable::add(const KeyBinding& row)
{
    for (KeyBinding& r : m_rows)
        if (r.scope == row.scope && r.command == row.command) {
            // Replaced in place: the row keeps its rank, which match() and the listing order
            // depend on.
            r = row;
            emit changed();
            return;
        }
    m_rows.push_back(row);
    emit changed();
}

// The signal goes out even when no row matched.
void KeyTable::remove(const QString& scope, int command)
{
    std::erase_if(m_rows, [&](const KeyBinding& r) { return r.scope == scope && r.command == command; });
    emit changed();
}

std::vector<KeyBinding> KeyTable::rowsOf(const QString& scope) const
{
    std::vector<KeyBinding> out;
    for (const KeyBinding& r : m_rows)
        if (r.scope == scope)
            out.push_back(r);
    return out;
}

namespace {

// Backtab is turned into Tab before comparing, so a row must list Shift+Tab to be matched.
bool lists(const KeyBinding& r, const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Maj+Tab arrives as Backtab, Maj held.
    const Qt::Key key = event->key() == Qt::Key_Backtab ? Qt::Key_Tab : Qt::Key(event->key());
    const QKeyCombination pressed(mods, key);
    for (const QKeySequence& k : r.keys)
        if (!k.isEmpty() && k[0] == pressed)
            return true;
    return false;
}

} // namespace

// The first row added wins when two share a key. The pointer leads into the vector: use it before
// the next add() or remove().
const KeyBinding* KeyTable::match(const QString& scope, const QKeyEvent* event) const
{
    for (const KeyBinding& r : m_rows)
        if (r.scope == scope && lists(r, event))
            return &r;
    return nullptr;
}

bool KeyTable::binds(const QString& scope, int command, const QKeyEvent* event) const
{
    for (const KeyBinding& r : m_rows)
        if (r.scope == scope && r.command == command && lists(r, event))
            return true;
    return false;
}

} // namespace soravel
