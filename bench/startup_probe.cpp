// Starts the suite as main.cpp does and exits at the home window's first
// paint: what shell/startup times from process start.
#include <QApplication>
#include <QEvent>

#include "app/catalogue.h"

namespace {
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    soravel::prepareApplication();
    soravel::HomeWindow home(soravel::catalogueEntries());
    FirstPaint watcher;
    home.form()->installEventFilter(&watcher);
    home.showMaximized();
    home.requestPaint();
    return app.exec();
}
