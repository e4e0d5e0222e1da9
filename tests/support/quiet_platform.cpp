// Linked into every test executable (tests/CMakeLists.txt), never included.
//
// The offscreen platform warns "This plugin does not support
// propagateSizeHints()" each time a shown window's size limits change: hundreds
// of lines a test, which bury the test's own output and count against Qt Test's
// limit of warnings (past 2000, later warnings, real ones too, are dropped
// unseen). That message alone is dropped here; every other one goes on to the
// handler it would have reached.
//
// Qt Test installs its own handler when the run starts, replacing whatever was
// there and calling none of it, so this one must be put in front of Qt Test's,
// not before it. It is, at the first event delivered while a test function
// runs: a window's creation sends one (its platform surface) before the window
// can have size limits to change.
#include <QCoreApplication>
#include <QEvent>
#include <QLatin1String>
#include <QObject>
#include <QTest>

namespace {

QtMessageHandler g_next = nullptr;

void dropSizeHintsWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    g_next(type, context, text);
}

class InstallOnFirstTestEvent : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (QTest::currentTestFunction()) {
            QCoreApplication::instance()->removeEventFilter(this);
            g_next = qInstallMessageHandler(dropSizeHintsWarning);
        }
        return QObject::eventFilter(watched, event);
    }
};

void watchForTheRun()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new InstallOnFirstTestEvent(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheRun)
