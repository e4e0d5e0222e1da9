#pragma once
// Every key of a window in one table: the suite's keys (the same in every
// window) and those the window's controls take (a letter of the bench moved by
// the arrows). The keys are bound FROM the table: a window's shortcuts are
// made from its rows, and a control's key handler asks the table which row a
// key press matches, so that a key the table does not list does nothing and
// the keyboard help, which lists the table, cannot drift from the bindings.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

class QKeyEvent;
class QWidget;

namespace soravel {

struct KeyBinding {
    // Where the key acts, as the keyboard help titles it: the window's keys
    // (kWindowKeys) or a control's ("Sur une lettre du banc").
    QString scope;
    QList<QKeySequence> keys; // any of them
    QString action;           // what it does, in French ("Déplace la lettre vers la gauche")
    int command = 0;          // what the handler does (its own enumeration)
    // A window key made into a shortcut of the window (the focused control
    // does not see it); else the window's or a control's handler reads it.
    bool shortcut = false;
};

inline const QString kWindowKeys = QStringLiteral("Dans toutes les fenêtres");

// The keys, as the keyboard help and a listener name them: "Maj+F1",
// "Flèche gauche ou Flèche droite".
QString keysText(const KeyBinding& row);
QString keyText(const QKeySequence& key);

class KeyTable : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The table of `w`'s window, made empty at the first asking.
    static KeyTable* of(QWidget* w);

    // A row; a row of the same scope and command is replaced.
    void add(const KeyBinding& row);
    // The rows of `scope` doing `command` go (nothing binds their keys any more).
    void remove(const QString& scope, int command);
    const std::vector<KeyBinding>& rows() const { return m_rows; }
    std::vector<KeyBinding> rowsOf(const QString& scope) const;

    // The row of `scope` that `event` matches (modifiers exact, the keypad's
    // ignored), or null: the key is not one of the scope's.
    const KeyBinding* match(const QString& scope, const QKeyEvent* event) const;
    // Whether a row of `scope` doing `command` lists the key pressed.
    bool binds(const QString& scope, int command, const QKeyEvent* event) const;

signals:
    void changed();

private:
    std::vector<KeyBinding> m_rows;
};

} // namespace soravel
