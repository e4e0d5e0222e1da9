/*
 * Builds the "A propos" window: centred captions, two of them framed boxes with their own colours,
 * and an OK button. The constructor does all the work: a local helper makes and places each label
 * in twips, then the two boxes are recoloured from one copy of the window's palette. Clicking OK
 * calls hideToOpener.
 */
#include "shell/about_window.h"

#include <QLabel>
#include <QPushButton>

#include "shell/fonts.h"

namespace soravel {

AboutWindow::AboutWindow(QWidget* parent)
    : SuiteWindow(QStringLiteral("Apropos"), QStringLiteral("A propos"), QSizeF(8355, 4455), parent)
{
    setOpensMaximised(false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    const QPalette base = palette();

    // Labels are children of form(), which owns them, so the returned pointer can be dropped when
    // no more styling is needed. Rectangles are centred by their numbers: 2520 + 3315 leaves 2520
    // of the 8355 width.
    auto label = [this](const char* name, const QString& caption, const QFont& font, QRectF twips) {
        auto* l = new QLabel(caption, form());
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        form()->place(l, twips);
        return l;
    };

    QLabel* title = label("Label1", QStringLiteral("Soravel."), sansSerif(13.5, true), {2520, 240, 3315, 480});
    title->setFrameShape(QFrame::Box);
    // A QLabel does not fill its background by default; without this the Window colour set below
    // would not show.
    title->setAutoFillBackground(true);
    QPalette tp = title->palette();
    tp.setColor(QPalette::WindowText, base.color(QPalette::WindowText));
    tp.setColor(QPalette::Window, base.color(QPalette::Base));
    title->setPalette(tp);

    label("Label2", QStringLiteral("Version 2003.02"), sansSerif(8.25), {2520, 840, 3315, 255});

    QLabel* notice = label("Label12",
                           QStringLiteral("Ce logiciel est gratuit. Il est destiné à l'usage libre des élèves et "
                                          "des professeurs et ne peut en aucun cas être vendu."),
                           sansSerif(12, true), {360, 1260, 7635, 1020});
    notice->setFrameShape(QFrame::Box);
    notice->setAutoFillBackground(true);
    QPalette np = notice->palette();
    np.setColor(QPalette::WindowText, QColor(255, 0, 0));
    np.setColor(QPalette::Window, base.color(QPalette::HighlightedText));
    notice->setPalette(np);

    label("Label4", QStringLiteral("Résolution de l'écran exigée: 1024*768"), sansSerif(12), {360, 2460, 7635, 375});

    m_ok = new QPushButton(QStringLiteral("OK"), form());
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setFont(sansSerif(8.25));
    // (8355 - 1440) / 2 is 3457.5, so a left edge of 3457 centres the button.
    form()->place(m_ok, {3457, 3420, 1440, 615});
    setDefaultButton(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &SuiteWindow::hideToOpener);
}

} // namespace soravel
