/*
 * Shows a help document above an OK button, and wires a menu entry to it. connectHelp finds the
 * page by name and gives the slot a factory; the window is made from that page when the slot needs
 * it. The document is read here and handed to the viewer as text, which is why the viewer itself
 * can refuse to load resources. Size, fonts and button position come from layOut(), which runs
 * when the form is resized, not from the constructor.
 */
#include "shell/windows/help_window.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <cmath>

#include "shell/forms/fonts.h"

namespace soravel {

namespace {

constexpr double kStripTwips = 720;             // the strip holding "OK"
const QSizeF kOkTwips(1215, 495);
constexpr double kDocumentPt = 12;              // Times New Roman, like the documents' text

QString documentText(const QString& path)
{
    QFile f(path);
    // A document that cannot be opened gives an empty string, and the help window then shows no
    // text.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

const std::vector<HelpPage>& helpPages()
{
    // Static and constant, so the pointers helpPage() returns stay valid until the program ends;
    // the factory in connectHelp() keeps one.
    static const std::vector<HelpPage> pages = {
        {QStringLiteral("Aidebancoptique"), QStringLiteral(":/shell/help/bench.html"),
         QStringLiteral("SIMULATION D'UN BANC D'OPTIQUE"), {13815, 10575}},
        {QStringLiteral("Aideequlibrechimique"), QStringLiteral(":/shell/help/reaction.html"),
         QStringLiteral("MODELE D'UNE TRANSFORMATION CHIMIQUE"), {10725, 6375}},
        {QStringLiteral("Aideondeprogressive"), QStringLiteral(":/shell/help/wave.html"),
         QStringLiteral("ANIMATION DE LA PROPAGATION D'UNE ONDE PROGRESSIVE LE LONG D'UNE CORDE."), {10515, 7335}},
        {QStringLiteral("aideharmoniques"), QStringLiteral(":/shell/help/eigenmodes.html"),
         QStringLiteral("LES MODES PROPRES D'UNE CORDE TENDUE"), {9495, 7545}, false},
        {QStringLiteral("Aidesinus"), QStringLiteral(":/shell/help/sinusoids.html"),
         QStringLiteral("ADDITIONNEZ LES SINUS"), {6345, 3120}},
        {QStringLiteral("Aidesatellisation"), QStringLiteral(":/shell/help/free_fall.html"),
         QStringLiteral("CHUTE LIBRE OU SATELLISATION"), {11220, 4725}},
        {QStringLiteral("aideinertie"), QStringLiteral(":/shell/help/inertia.html"),
         QStringLiteral("JOUEZ AVEC L'INERTIE"), {9765, 5340}, true, true},
        {QStringLiteral("Aidegravitation"), QStringLiteral(":/shell/help/gravitation.html"),
         QStringLiteral("GRAVITATION"), {10455, 5940}},
    };
    return pages;
}

const HelpPage* helpPage(const QString& windowName)
{
    // The comparison is case-sensitive, and the names do not agree in case: "Aidesinus" but
    // "aideinertie".
    for (const HelpPage& s : helpPages())
        if (s.windowName == windowName)
            return &s;
    return nullptr;
}

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent)
{
    // A click on a link then leaves the document in place instead of replacing it.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
}

QVariant HelpViewer::loadResource(int, const QUrl&)
{
    // An invalid value for every request, so images or style sheets named by a document stay
    // unloaded; the document itself does not pass through here.
    return {};
}

HelpWindow::HelpWindow(const HelpPage& page, QWidget* parent)
    : SuiteWindow(page.windowName, QStringLiteral("Aide"), page.designTwips, parent)
{
    setOpensMaximised(false);
    setOpensCentred(page.centred);
    if (page.fixedDialog) {
        setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
        setWindowFlag(Qt::Tool, true); // not shown in the task bar
    }
    m_viewer = new HelpViewer(form());
    m_viewer->setObjectName(QStringLiteral("RichTextBox1"));
    // summary() reads the title back from this name, so changing it changes what is spoken as
    // well.
    m_viewer->setAccessibleName(page.title);
    m_viewer->setHtml(documentText(page.document));
    // The focused viewer receives the keys first, so Enter has to be caught before the viewer
    // handles it.
    m_viewer->installEventFilter(this);
    m_ok = new QPushButton(QStringLiteral("OK"), form());
    m_ok->setObjectName(QStringLiteral("Command1"));
    setDefaultButton(m_ok);
    setClosesOnEscape(true);
    connect(m_ok, &QPushButton::clicked, this, &SuiteWindow::hideToOpener);
    connect(form(), &DesignForm::resized, this, &HelpWindow::layOut);
}

QString HelpWindow::summary() const
{
    return QStringLiteral("Aide : %1. Le document se lit avec les flèches ; OK, Entrée ou Échap ferme l'aide.")
        .arg(m_viewer->accessibleName());
}

void HelpWindow::layOut()
{
    // The document fills the window above the strip and grows with it; its
    // text and the button scale like every window of the suite.
    const double s = std::max(0.1, std::min(form()->width() / (form()->designTwips().width() / kTwipsPerPixel),
                                            form()->height() / (form()->designTwips().height() / kTwipsPerPixel)));
    // The scale is the smaller of the two ratios, so nothing outgrows the form: twice the design
    // width at 1.5 times its height gives 1.5, and a strip of 720 x 1.5 = 1080 twips before
    // conversion to pixels. The floor of 0.1 keeps the font sizes above zero on a tiny form.
    const int strip = int(std::lround(kStripTwips / kTwipsPerPixel * s));
    m_viewer->setGeometry(0, 0, form()->width(), std::max(0, form()->height() - strip));
    QFont text = designFont(QStringLiteral("Times New Roman"), kDocumentPt * s * designFontFactor(this));
    // Setting the font lays the whole document out again, so it is skipped when the scale has not
    // changed, as when only the width grows and the height sets the limit.
    if (m_viewer->font() != text) {
        m_viewer->setFont(text);
        m_viewer->document()->setDefaultFont(text);
    }
    const QSize ok = (kOkTwips / kTwipsPerPixel * s).toSize();
    m_ok->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25 * s * designFontFactor(this)));
    // Centred in the strip with integer halves: a 33 pixel button in a 48 pixel strip has 7 pixels
    // above it and 8 below.
    m_ok->setGeometry((form()->width() - ok.width()) / 2, form()->height() - strip + (strip - ok.height()) / 2,
                      ok.width(), ok.height());
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter presses "OK" even while the document has the focus.
    if (watched == m_viewer && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Goes through the button's clicked signal, so Enter closes the window by the same
            // path as the mouse.
            m_ok->click();
            // The key stops here; others, such as the arrows that scroll the text, go on to the
            // base class.
            return true;
        }
    }
    return SuiteWindow::eventFilter(watched, event);
}

void connectHelp(QAction* entry, SuiteWindow* opener, WindowSlot& slot, const QString& helpWindowName)
{
    // An unknown name leaves the slot without a factory and the entry without a handler.
    const HelpPage* page = helpPage(helpWindowName);
    if (!page)
        return;
    slot.setFactory([page](QWidget* parent) { return new HelpWindow(*page, parent); });
    // The slot is captured by reference and must live as long as the connection, which ends when
    // the entry or the opener is destroyed.
    QObject::connect(entry, &QAction::triggered, opener, [opener, &slot] { slot.open(opener); });
}

} // namespace soravel
