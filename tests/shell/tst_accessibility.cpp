// Every visible control of every window has an accessible name, so screen
// readers and automated clients can find and drive it.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/catalogue.h"
#include "shell/surface.h"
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
            if (auto* wave = qobject_cast<ProgressiveWaveWindow*>(w)) {
                wave->openOptions();
                SuiteWindow* d = wave->optionsDialog();
                QVERIFY2(unnamedControls(d).isEmpty(), qPrintable(unnamedControls(d).join(", ")));
                d->hide();
            }
            w->hide();
        }
        QVERIFY(g_checked > 150); // the bench alone has over a hundred controls
        SuiteWindow* about = home.openAbout();
        QVERIFY2(unnamedControls(about).isEmpty(), qPrintable(unnamedControls(about).join(", ")));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
