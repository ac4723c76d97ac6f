// Tavrin application entry.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Tavrin"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
