#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mutuara"));
    QApplication::setApplicationVersion(QStringLiteral(MUTUARA_VERSION));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Mutuara: Vellorum (Version 1)"));
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
