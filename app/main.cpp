#include <QApplication>

#include "app/catalogue.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    soravel::prepareApplication();
    soravel::HomeWindow home(soravel::catalogueEntries());
    QObject::connect(&home, &soravel::HomeWindow::endRequested, &app, &QApplication::quit);
    home.showMaximized();
    home.requestPaint();
    // `soravel FILE` (a double-click on a lesson in the file manager): the
    // lesson opens in its activity over the catalogue. Qt has taken its own
    // options out of the arguments already; a path is only ever read.
    const QStringList files = QApplication::arguments().mid(1);
    if (!files.isEmpty())
        home.openLesson(files.front());
    return app.exec();
}
