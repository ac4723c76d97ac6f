// Tavrin application entry: the arguments go to Qt and nowhere else.
#include "core/mainwindow/ApplicationEntry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return ApplicationEntry::run();
}
