/*
 * Builds a help window around one list and fills that list from another window's key table. The
 * constructor lays out the list and its closing button, then does the first filling; each later
 * call to list replaces the rows. The accessible name set by a filling is also what summary
 * quotes, so the two stay in step.
 */
#include "shell/windows/keyboard_help_window.h"

#include <QListWidget>
#include <QPushButton>

#include "shell/builder/form_builder.h"

namespace soravel {

namespace {
const QSizeF kDesignTwips(9000, 6600);
} // namespace

KeyboardHelpWindow::KeyboardHelpWindow(SuiteWindow* listed, QWidget* parent)
    : SuiteWindow(QStringLiteral("Aideclavier"), QStringLiteral("Aide du clavier"), kDesignTwips, parent)
{
    setOpensMaximised(false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    form()->setBackground(palette().color(QPalette::Button));
    m_list = new QListWidget(form());
    m_list->setObjectName(QStringLiteral("touches"));
    m_list->setWordWrap(true);
    m_list->setFocusPolicy(Qt::StrongFocus);
    // In twips, the list ends at 120 + 5640 = 5760 and the button starts at 5900, which leaves a
    // gap of 140.
    form()->place(m_list, QRectF(120, 120, kDesignTwips.width() - 240, kDesignTwips.height() - 960));
    FormBuilder b(form());
    QPushButton* close = b.button({QStringLiteral("Command1"), QStringLiteral("Fermer"),
                                   {(kDesignTwips.width() - 1215) / 2, kDesignTwips.height() - 700, 1215, 495}});
    setDefaultButton(close);
    connect(close, &QPushButton::clicked, this, &SuiteWindow::hideToOpener);
    setClosesOnEscape(true);
    // Its own list is the one on show: no second help over it.
    keys()->remove(kWindowKeys, KeyboardHelpKey);
    list(listed);
}

// The window must not be null. It is read here and not kept, so later key changes show only after
// another call.
void KeyboardHelpWindow::list(SuiteWindow* window)
{
    m_list->clear();
    m_list->setAccessibleName(QStringLiteral("Touches de la fenêtre « %1 »").arg(window->windowTitle().trimmed()));
    QStringList scopes;
    // Scopes keep the order of their first row: rows of A, B, A give both A rows, then B's.
    for (const KeyBinding& r : window->keys()->rows())
        if (!scopes.contains(r.scope))
            scopes << r.scope;
    for (const QString& scope : scopes) {
        // Passing m_list appends the item and gives the list ownership, so clear() deletes it.
        auto* title = new QListWidgetItem(scope + QStringLiteral(" :"), m_list);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        for (const KeyBinding& r : window->keys()->rowsOf(scope))
            new QListWidgetItem(keysText(r) + QStringLiteral(" : ") + r.action, m_list);
    }
    m_list->setCurrentRow(0);
}

QString KeyboardHelpWindow::summary() const
{
    return QStringLiteral("Aide du clavier : %1. Les flèches lisent la liste ligne à ligne ; Fermer, Entrée ou Échap "
                          "ferme l'aide.")
        .arg(m_list->accessibleName());
}

QStringList KeyboardHelpWindow::lines() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

} // namespace soravel
