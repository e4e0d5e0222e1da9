#pragma once
// The menu "Réglages" of an activity's windows: its entries and their keys;
// what each does is the activity's.

#include <functional>

class QMainWindow;
class QMenu;
class QObject;

namespace soravel {

struct LessonMenuActions {
    std::function<void()> save; // "Enregistrer les réglages…" (Ctrl+S)
    std::function<void()> open; // "Ouvrir des réglages…" (Ctrl+O)
    std::function<void()> instructions; // "Consigne…" (the lesson's own)
    std::function<void()> restart; // "Revenir au début de la leçon"
};

// "Réglages" at the end of `window`'s menu bar; the entries act while
// `context` lives.
QMenu* addLessonMenu(QMainWindow* window, QObject* context, const LessonMenuActions& actions);

} // namespace soravel
