#include "shell/windows/home_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSvgRenderer>
#include <QPainter>

#include "shell/builder/form_builder.h"
#include "shell/forms/fonts.h"
#include "shell/forms/pointers.h"
#include "shell/windows/about_window.h"
#include "shell/windows/catalogue_label.h"

namespace soravel {

namespace {
const QSizeF kHomeDesign(15240, 10530);

} // namespace

HomeWindow::HomeWindow(std::vector<CatalogueEntry> entries, QWidget* parent)
    : SuiteWindow(QStringLiteral("Acceuil"), QStringLiteral("Soravel."), kHomeDesign, parent),
      m_entries(std::move(entries))
{
    installCatalogueAccessibility();
    setDiscardOnClose(false);
    setWindowIcon(QIcon(QStringLiteral(":/shell/soravel.svg")));
    form()->setBackground(palette().color(QPalette::Button));

    QAction* quit = menuBar()->addAction(QStringLiteral("&Quitter"));
    quit->setObjectName(QStringLiteral("quit"));
    connect(quit, &QAction::triggered, this, &HomeWindow::requestQuit);
    QAction* prop = menuBar()->addAction(QStringLiteral("Info"));
    prop->setObjectName(QStringLiteral("prop"));
    connect(prop, &QAction::triggered, this, &HomeWindow::openAbout);

    FormBuilder b(form());
    const auto topLeft = [](Look look) {
        look.align = Qt::AlignLeft | Qt::AlignTop;
        return look;
    };
    Look title = topLeft(sans(24, true, true));
    title.text = QColor(0, 192, 192);
    const Look heading = topLeft(sans(18, true, true));
    const Look levelLook = topLeft(sans(8.25, true));
    b.label({QStringLiteral("Label9"), QStringLiteral("Soravel"), {1800, 360, 0, 0}, title});
    b.label({QStringLiteral("Label4"), QStringLiteral("CHIMIE"), {3240, 1560, 0, 0}, heading});
    b.label({QStringLiteral("Label5"), QStringLiteral("PHYSIQUE"), {9960, 1560, 0, 0}, heading});
    b.rule(QStringLiteral("Line2(0)"), Qt::Vertical, QRectF(7560, 2280, 15, 9120 - 2280));
    b.rule(QStringLiteral("Line1"), Qt::Horizontal, QRectF(0, 0, 15120, 15));
    b.notice({QStringLiteral("Label12"),
              QStringLiteral("Ce logiciel est gratuit et ne peut en aucun cas être vendu.\n"
                             "Pour en savoir plus, voir le menu « Info »."),
              {8880, 9720, 6000, 600}, sans(8.25, true)});

    const QCursor pointer = suitePointer();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const CatalogueEntry& e = m_entries[i];
        auto* label = new CatalogueLabel(e.caption, form());
        label->setObjectName(e.entryName);
        label->setFont(sansSerif(9.75, true));
        if (e.box.isEmpty()) {
            form()->place(label, QRectF(e.position, autoSizeTwips(e.caption, label->font())));
        } else {
            label->setWordWrap(true);
            form()->place(label, QRectF(e.position, e.box));
        }
        label->setAlignment(e.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        if (e.customPointer)
            label->setCursor(pointer);
        m_labels.push_back(label);
        m_slots.push_back(std::make_unique<WindowSlot>(e.make));
        connect(label, &CatalogueLabel::activated, this, [this, i] { openEntry(i); });

        QLabel* level = b.label({e.levelName, e.levelCaption, QRectF(e.levelPosition, QSizeF()), levelLook});
        level->setAccessibleDescription(e.caption);
        level->setBuddy(label); // the classes it is meant for: a label of its entry
    }

    // Only the window's own background turns every entry back to black; labels
    // without a reaction keep the pointer's moves to themselves.
    connect(form(), &DesignForm::mouseMoved, this, [this] {
        for (auto* l : m_labels)
            l->setHighlighted(false);
    });

    m_about.setFactory([](QWidget* parent) { return new AboutWindow(parent); });
}

HomeWindow::~HomeWindow() = default;

CatalogueLabel* HomeWindow::entryLabel(const QString& entryName) const
{
    for (auto* l : m_labels)
        if (l->objectName() == entryName)
            return l;
    return nullptr;
}

SuiteWindow* HomeWindow::openEntry(size_t i)
{
    if (i >= m_slots.size())
        return nullptr;
    return m_slots[i]->open(this);
}

SuiteWindow* HomeWindow::openAbout() { return m_about.open(this); }

void HomeWindow::requestQuit()
{
    if (ask(QStringLiteral("Voulez-vous quitter le logiciel ?"), Buttons::YesNoCancel,
            QStringLiteral("Quitter le logiciel")) == Answer::Yes)
        emit endRequested();
}

void HomeWindow::closeEvent(QCloseEvent* event)
{
    // The close box ends the suite at once, whatever windows exist hidden.
    event->accept();
    emit endRequested();
}

} // namespace soravel
