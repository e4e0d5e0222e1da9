/*
 * Builds a fixed set of labels, a notice and an OK button on the form while the window is
 * constructed, leaves closing to the SuiteWindow base, and offers the same content as one
 * spoken-style text through summary().
 */
#include "shell/windows/about_window.h"

#include <QLabel>
#include <QPushButton>

#include "shell/builder/form_builder.h"

namespace soravel {

AboutWindow::AboutWindow(QWidget* parent)
    : SuiteWindow(QStringLiteral("Apropos"), QStringLiteral("A propos"), QSizeF(8355, 4455), parent)
{
    setOpensMaximised(false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    const QPalette base = palette();
    FormBuilder b(form());
    // Takes the Look by value, so the caller's preset stays untouched and the changed copy is
    // returned.
    const auto centred = [](Look look) {
        look.align = Qt::AlignCenter;
        look.wrap = true;
        return look;
    };
    Look boxedTitle = centred(sans(13.5, true));
    boxedTitle.text = base.color(QPalette::WindowText);
    boxedTitle.face = base.color(QPalette::Base);
    // Rectangles read left, top, width, height and are centred by hand in the 8355 width: 2520 +
    // 3315 + 2520 = 8355, so a new width means new left values.
    b.label({QStringLiteral("Label1"), QStringLiteral("Soravel."), {2520, 240, 3315, 480}, boxedTitle})
        ->setFrameShape(QFrame::Box);
    b.label({QStringLiteral("Label2"), QStringLiteral("Version 2003.02"), {2520, 840, 3315, 255}, centred(sans(8.25))});
    Look notice = sans(12, true);
    notice.face = base.color(QPalette::HighlightedText);
    b.notice({QStringLiteral("Label12"),
              QStringLiteral("Ce logiciel est gratuit. Il est destiné à l'usage libre des élèves et "
                             "des professeurs et ne peut en aucun cas être vendu."),
              {360, 1260, 7635, 1020}, notice});
    b.label({QStringLiteral("Label4"), QStringLiteral("Résolution de l'écran exigée: 1024*768"),
             {360, 2460, 7635, 375}, centred(sans(12))});
    // m_ok has no initialiser, so it must be assigned here before the default-button and connect
    // calls use it.
    m_ok = b.button({QStringLiteral("Command1"), QStringLiteral("OK"), {3457, 3420, 1440, 615}});
    setDefaultButton(m_ok);
    setClosesOnEscape(true);
    connect(m_ok, &QPushButton::clicked, this, &SuiteWindow::hideToOpener);
}

QString AboutWindow::summary() const
{
    // Version and screen size are separate literals from the labels above; change both together.
    return QStringLiteral("A propos de Soravel, version 2003.02 : un logiciel gratuit, pour l'usage libre des élèves et "
                          "des professeurs ; il demande un écran de 1024 sur 768 au moins. OK, Entrée ou Échap ferme "
                          "la fenêtre.");
}

} // namespace soravel
