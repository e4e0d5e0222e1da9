#include "waves/progressive/string_options_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/controls.h"
#include "shell/core/number_text.h"
#include "shell/fonts.h"
#include "waves/common/string_settings.h"

namespace soravel {

StringOptionsDialog::StringOptionsDialog(QWidget* parent)
    : SuiteWindow(QStringLiteral("Ondeprogressive2"), QStringLiteral("Boîte de dialogue"), QSizeF(4200, 3645), parent)
{
    setOpensMaximised(false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::Tool, true); // not shown in the task bar
    DesignForm* f = form();
    struct Row {
        const char* caption;
        QRectF label, bar, text;
        int top, bottom;
    };
    const Row rows[2] = {
        {"Nombre de repères sur la corde (20 à 100) :", {120, 480, 2520, 480}, {3720, 120, 255, 1215},
         {2640, 600, 975, 375}, 100, 20},
        {"Epaisseur de la corde    (1 à 150) :", {120, 1680, 2040, 480}, {3240, 1440, 255, 1215},
         {2160, 1800, 975, 375}, 150, 1},
    };
    for (int i = 0; i < 2; ++i) {
        const Row& r = rows[i];
        const QString caption = QString::fromUtf8(r.caption);
        auto* l = new QLabel(caption, f);
        l->setObjectName(QStringLiteral("label1(%1)").arg(i));
        l->setWordWrap(true);
        l->setFont(sansSerif(9.75, true));
        f->place(l, r.label);
        m_bars[i] = new ScrollBar(Qt::Vertical, f);
        m_bars[i]->setObjectName(QStringLiteral("VScroll1(%1)").arg(i));
        m_bars[i]->setAccessibleName(caption.simplified());
        m_bars[i]->setLimits(r.top, r.bottom); // the largest value at the top
        m_bars[i]->setChanges(1, 10);
        f->place(m_bars[i], r.bar);
        m_texts[i] = new QLineEdit(f);
        m_texts[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        m_texts[i]->setAccessibleName(caption.simplified());
        m_texts[i]->setReadOnly(true); // typed text is ignored: the scroll bars set the values
        f->place(m_texts[i], r.text);
        connect(m_bars[i], &QScrollBar::valueChanged, this, &StringOptionsDialog::showPositions);
    }
    auto* rule = new RuleLine(Qt::Horizontal, Qt::black, f);
    f->place(rule, {0, 2880, 4080, 15});
    m_ok = new QPushButton(QStringLiteral("OK"), f);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    f->place(m_ok, {1200, 3120, 855, 375});
    m_cancel = new QPushButton(QStringLiteral("Annuler"), f);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    f->place(m_cancel, {2400, 3120, 855, 375});
    connect(m_ok, &QPushButton::clicked, this, [this] {
        waves::StringSettings& d = waves::stringSettings();
        d.nombrereperes = m_bars[0]->value();
        d.epaisseurcorde = m_bars[1]->value();
        d.indicerouge = std::int16_t(d.nombrereperes / 3);
        d.indicebleu = 2 * d.nombrereperes / 3;
        hideToOpener();
        emit closedByButton();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        hideToOpener();
        emit closedByButton();
    });
}

void StringOptionsDialog::showPositions()
{
    for (int i = 0; i < 2; ++i)
        m_texts[i]->setText(QString::fromStdString(numberText(m_bars[i]->value())));
}

void StringOptionsDialog::paint()
{
    const waves::StringSettings& d = waves::stringSettings();
    m_bars[0]->setValue(d.nombrereperes);
    m_bars[1]->setValue(d.epaisseurcorde);
    showPositions();
}

} // namespace soravel
