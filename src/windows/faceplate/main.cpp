// The faceplate tool: draws the calculator's pictures into the folder given.
// Run by the build; needs no display.
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

#include "windows/faceplate/faceplate.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: joistline-faceplates FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    const QString error = jl::WriteAllPictures(QString::fromLocal8Bit(argv[1]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "joistline-faceplates: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("joistline-faceplates: drew the pictures in %lld ms\n", static_cast<long long>(timer.elapsed()));
    return 0;
}
