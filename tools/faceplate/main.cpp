// The faceplate tool: draws the calculator's pictures into the folder given,
// and the application icon at every size into the second folder when one is
// given. Run by the build; needs no display.
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

#include "windows/faceplate/faceplate.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: joistline-faceplates FOLDER [ICON-FOLDER]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    QString error = jl::WriteAllPictures(QString::fromLocal8Bit(argv[1]));
    if (error.isEmpty() && argc == 3) error = jl::WriteIcons(QString::fromLocal8Bit(argv[2]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "joistline-faceplates: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("joistline-faceplates: drew the pictures in %lld ms\n", static_cast<long long>(timer.elapsed()));
    return 0;
}
