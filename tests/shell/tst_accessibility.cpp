// Every visible control of every window has an accessible name, so screen
// readers and automated clients can find and drive it.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "app/catalogue.h"
#include "shell/drawing/surface.h"
#include "waves/progressive/progressive_window.h"

using namespace soravel;

namespace {

int g_checked = 0;

QStringList unnamedControls(QWidget* window)
{
    QStringList missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QAbstractSlider*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<Surface*>(w);
        if (!control || !w->isVisibleTo(window) || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        ++g_checked;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            missing << w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
                           QStringLiteral(")");
    }
    return missing;
}

// Names that clash within a window, are blank, or are digits alone (a
// number says nothing of what it is), over every visible named object a
// client can reach: controls, labels, frames and surfaces.
QStringList badNames(QWidget* window)
{
    QStringList bad;
    QMap<QString, QString> owner; // name -> first object holding it
    static const QRegularExpression digitsOnly(QStringLiteral("^[\\s\\d.,+-]*$"));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        // A label tied to its control ("m" beside a box) is found through that relation.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a)
            continue;
        switch (a->role()) {
        case QAccessible::StaticText:
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::EditableText:
        case QAccessible::ScrollBar:
        case QAccessible::Slider:
        case QAccessible::ComboBox:
        case QAccessible::Grouping:
            break;
        default:
            if (!qobject_cast<Surface*>(w))
                continue;
        }
        const QString name = a->text(QAccessible::Name);
        const QString who = w->objectName() + QStringLiteral(" \"") + name + QStringLiteral("\"");
        if (digitsOnly.match(name).hasMatch())
            bad << who + QStringLiteral(" (blank or digits)");
        else if (owner.contains(name))
            bad << who + QStringLiteral(" (also ") + owner[name] + QStringLiteral(")");
        else
            owner[name] = w->objectName();
    }
    return bad;
}

// Read-outs appear only while the pointer measures; their caption changes
// at every move, so they need a name of their own.
QStringList unnamedReadouts(QWidget* window)
{
    QStringList missing;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->property("soravelReadout").toBool() && l->accessibleName().trimmed().isEmpty())
            missing << l->objectName();
    return missing;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void everyControlIsNamed()
    {
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        QVERIFY2(unnamedControls(&home).isEmpty(), qPrintable(unnamedControls(&home).join(", ")));
        for (size_t i = 0; i < home.entryLabels().size(); ++i) {
            SuiteWindow* w = home.openEntry(i);
            QVERIFY2(unnamedControls(w).isEmpty(), qPrintable(w->objectName() + ": " + unnamedControls(w).join(", ")));
            QVERIFY2(badNames(w).isEmpty(), qPrintable(w->objectName() + ": " + badNames(w).join(", ")));
            QVERIFY2(unnamedReadouts(w).isEmpty(), qPrintable(w->objectName() + ": " + unnamedReadouts(w).join(", ")));
            if (auto* wave = qobject_cast<ProgressiveWaveWindow*>(w)) {
                wave->openOptions();
                SuiteWindow* d = wave->optionsDialog();
                QVERIFY2(unnamedControls(d).isEmpty(), qPrintable(unnamedControls(d).join(", ")));
                QVERIFY2(badNames(d).isEmpty(), qPrintable(badNames(d).join(", ")));
                d->hide();
            }
            w->hide();
        }
        QVERIFY(g_checked > 150); // the bench alone has over a hundred controls
        QVERIFY2(badNames(&home).isEmpty(), qPrintable(badNames(&home).join(", ")));
        SuiteWindow* about = home.openAbout();
        QVERIFY2(unnamedControls(about).isEmpty(), qPrintable(unnamedControls(about).join(", ")));
        QVERIFY2(badNames(about).isEmpty(), qPrintable(badNames(about).join(", ")));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
