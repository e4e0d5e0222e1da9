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
    return app.exec();
}
