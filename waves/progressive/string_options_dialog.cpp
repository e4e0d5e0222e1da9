/*
 * Edits the number of marks on the string and their height, both held in the settings shared
 * through waves::stringSettings(). The bars hold the pending values and the read-only boxes mirror
 * them. "OK" copies the bars into the settings, while "Annuler" hides the dialog and leaves the
 * settings alone. paint() goes the other way and loads the settings into the bars, which discards
 * positions left by a cancelled visit.
 */
#include "waves/progressive/string_options_dialog.h"

#include <QLineEdit>
#include <QLabel>
#include <QPushButton>

#include "shell/builder/form_builder.h"
#include "shell/core/number_text.h"
#include "shell/forms/controls.h"
#include "waves/common/string_settings.h"

namespace soravel {

namespace {

// One setting: its caption, the bar beside it (the largest value at the top)
// and the box that shows the bar's position.
struct SettingRow {
    const char* caption;
    const char* valueName;  // the box's accessible name
    QRectF label, bar, text;
    // Values at the two ends of the bar. The top one is the larger, so the bar grows upwards.
    int top, bottom;
};

const SettingRow kRows[2] = {
    {"Nombre de repères sur la corde (20 à 100) :", "Valeur choisie : nombre de repères", {120, 480, 2520, 480}, {3720, 120, 255, 1215},
     {2640, 600, 975, 375}, 100, 20},
    {"Epaisseur de la corde    (1 à 150) :", "Valeur choisie : épaisseur de la corde", {120, 1680, 2040, 480}, {3240, 1440, 255, 1215},
     {2160, 1800, 975, 375}, 150, 1},
};

} // namespace

StringOptionsDialog::StringOptionsDialog(QWidget* parent)
    : SuiteWindow(QStringLiteral("Ondeprogressive2"), QStringLiteral("Boîte de dialogue"), QSizeF(4200, 3645), parent)
{
    setOpensMaximised(false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::Tool, true); // not shown in the task bar
    FormBuilder b(form());
    Look wrapped = sans(9.75, true);
    wrapped.wrap = true;
    for (int i = 0; i < 2; ++i) {
        const SettingRow& r = kRows[i];
        const QString caption = QString::fromUtf8(r.caption);
        QLabel* label = b.label({QStringLiteral("label1(%1)").arg(i), caption, r.label, wrapped});
        m_bars[size_t(i)] = b.scrollBar({QStringLiteral("VScroll1(%1)").arg(i), caption, r.bar}, Qt::Vertical,
                                        {r.top, r.bottom, 1, 10, r.bottom});
        label->setBuddy(m_bars[size_t(i)]);
        m_texts[size_t(i)] = b.textBox({QStringLiteral("Text1(%1)").arg(i), QString::fromUtf8(r.valueName), r.text});
        m_texts[size_t(i)]->setReadOnly(true); // typed text is ignored: the scroll bars set the values
        // showPositions() reads both rows, so no bar may move before the loop has filled both;
        // until then the second row's pointers are null.
        connect(m_bars[size_t(i)], &QScrollBar::valueChanged, this, &StringOptionsDialog::showPositions);
    }
    b.rule(QStringLiteral("Line1"), {0, 2880, 4080, 15});
    m_okButton = b.button({QStringLiteral("OKButton"), QStringLiteral("OK"), {1200, 3120, 855, 375}});
    m_cancelButton = b.button({QStringLiteral("CancelButton"), QStringLiteral("Annuler"), {2400, 3120, 855, 375}});
    connect(m_okButton, &QPushButton::clicked, this, &StringOptionsDialog::accept);
    // Closes the same way as accept(), but writes nothing to the settings.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        hideToOpener();
        emit closedByButton();
    });
}

void StringOptionsDialog::accept()
{
    // A reference to the shared settings, so each assignment takes effect at once. They are all
    // made before hideToOpener(), so that the opener repaints with the new values.
    waves::StringSettings& d = waves::stringSettings();
    d.nombrereperes = m_bars[0]->value();
    d.epaisseurcorde = m_bars[1]->value();
    // The marked points go back to one third and two thirds of the string at every "OK", even if
    // the number of marks is unchanged. Divisions round down: 100 marks give 33 and 66, 20 marks
    // give 6 and 13.
    d.indicerouge = std::int16_t(d.nombrereperes / 3);
    d.indicebleu = 2 * d.nombrereperes / 3;
    hideToOpener();
    emit closedByButton();
}

void StringOptionsDialog::showPositions()
{
    for (size_t i = 0; i < 2; ++i)
        m_texts[i]->setText(QString::fromStdString(numberText(m_bars[i]->value())));
}

void StringOptionsDialog::paint()
{
    const waves::StringSettings& d = waves::stringSettings();
    m_bars[0]->setValue(d.nombrereperes);
    m_bars[1]->setValue(d.epaisseurcorde);
    // setValue() emits nothing when the bar already stands at the value, so the boxes are filled
    // explicitly; otherwise they could stay empty at first showing.
    showPositions();
}

} // namespace soravel
