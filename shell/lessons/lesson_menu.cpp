/*
 * Adds one menu to a window's menu bar and ties its entries to the callbacks the caller passes.
 * Nothing is kept here: Qt owns the menu and its entries, and the returned pointer only lets the
 * caller reach them.
 */
#include "shell/lessons/lesson_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace soravel {

QMenu* addLessonMenu(QMainWindow* window, QObject* context, const LessonMenuActions& actions)
{
    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("Réglages"));
    menu->setObjectName(QStringLiteral("menureglages"));
    QAction* save = menu->addAction(QStringLiteral("Enregistrer les réglages…"));
    save->setObjectName(QStringLiteral("enregistrerreglages"));
    save->setShortcut(QKeySequence::Save);
    // connect() copies the std::function, so `actions` may be a temporary; each member must hold a
    // callable, since calling an empty one throws std::bad_function_call.
    QObject::connect(save, &QAction::triggered, context, actions.save);
    QAction* open = menu->addAction(QStringLiteral("Ouvrir des réglages…"));
    open->setObjectName(QStringLiteral("ouvrirreglages"));
    open->setShortcut(QKeySequence::Open);
    QObject::connect(open, &QAction::triggered, context, actions.open);
    menu->addSeparator();
    QAction* instructions = menu->addAction(QStringLiteral("Consigne…"));
    instructions->setObjectName(QStringLiteral("consigne"));
    QObject::connect(instructions, &QAction::triggered, context, actions.instructions);
    QAction* restart = menu->addAction(QStringLiteral("Revenir au début de la leçon"));
    restart->setObjectName(QStringLiteral("reveniraudebut"));
    QObject::connect(restart, &QAction::triggered, context, actions.restart);
    return menu;
}

} // namespace soravel
