#include "shell/windows/activity_window.h"

#include <QMenuBar>

namespace soravel {

ActivityWindow::ActivityWindow(const ActivityInfo& info, QWidget* parent)
    : SuiteWindow(info.windowName, info.caption, info.designTwips, parent), m_info(info)
{
    form()->setBackground(info.background.isValid() ? info.background : palette().color(QPalette::Button));
    const ClosingRule& rule = info.closing;
    if (rule.insideMenu.isEmpty()) {
        m_quit = menuBar()->addAction(rule.quitEntry);
    } else {
        m_quitMenu = menuBar()->addMenu(rule.insideMenu);
        m_quit = m_quitMenu->addAction(rule.quitEntry);
    }
    m_quit->setObjectName(QStringLiteral("quit"));
    connect(m_quit, &QAction::triggered, this, [this] { requestQuit(); });
}

bool ActivityWindow::requestQuit()
{
    const ClosingRule& rule = m_info.closing;
    if (ask(rule.text, rule.buttons, QStringLiteral("Quitter")) != rule.accept)
        return false;
    hideToOpener();
    return true;
}

} // namespace soravel
