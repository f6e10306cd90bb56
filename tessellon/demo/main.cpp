// tessellon-demo: shows the hexagonal board control's features.
//   --orientation leftright|updown   --first top|left   --screenshot FILE (save the window, quit)
#include "DemoWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("tessellon-demo");
    QCommandLineParser cli;
    cli.addHelpOption();
    // Each option has a default, so orientation and first cell always have a value; process
    // handles --help and exits.
    cli.addOption({"orientation", "Board orientation: leftright or updown.", "o", "leftright"});
    cli.addOption({"first", "First cell: top or left.", "f", "left"});
    cli.addOption({"screenshot", "Save a picture of the window to FILE and quit.", "FILE"});
    cli.process(app);

    DemoWindow w;
    const QString o = cli.value("orientation"), f = cli.value("first");
    // An unknown value ends the program with status 2 before the window is shown.
    if (o != "leftright" && o != "updown") {
        std::fprintf(stderr, "tessellon-demo: unknown orientation '%s'\n", qPrintable(o));
        return 2;
    }
    if (f != "top" && f != "left") {
        std::fprintf(stderr, "tessellon-demo: unknown first cell '%s'\n", qPrintable(f));
        return 2;
    }
    // Each setter changes a combo box, and the board is rebuilt through Populate when the index
    // changes.
    w.SetFirstCell(f == "top" ? tessellon::tsTop : tessellon::tsLeft);
    w.SetOrientation(o == "updown" ? tessellon::tsUpDown : tessellon::tsLeftRight);
    w.show();
    if (cli.isSet("screenshot")) {
        const QString file = cli.value("screenshot");
        // The 300 ms delay lets the shown window be laid out and painted before grab. The exit
        // status is 0 if the file was written and 1 otherwise.
        QTimer::singleShot(300, &w, [&] {
            const bool saved = w.grab().save(file);
            if (!saved)
                std::fprintf(stderr, "tessellon-demo: cannot write '%s'\n", qPrintable(file));
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
