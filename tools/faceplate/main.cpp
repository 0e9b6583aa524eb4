// The faceplate tool: draws the pictures named into the folder given, writes
// the hot-key marks it measured under the drawn legends as the window's C++
// table, and draws the application icon at each size into the icon folder
// when one is given. Run by the build, whose list of pictures and icon sizes
// it is handed; needs no display.
//
//     joistline-faceplates FOLDER PICTURE,... MARKS-SOURCE [ICON-FOLDER PIXELS,...]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <string>
#include <vector>

#include "faceplate/faceplate.h"
#include "faceplate/print_layout.h"

namespace {

std::vector<std::string> Names(const char* list) {
    std::vector<std::string> names;
    for (const QString& name : QString::fromLocal8Bit(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        names.push_back(name.toStdString());
    }
    return names;
}

// The sizes, or nothing when one is not a number.
std::vector<int> Sizes(const char* list) {
    std::vector<int> sizes;
    for (const QString& text : QString::fromLocal8Bit(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int pixels = text.toInt(&ok);
        if (!ok) return {};
        sizes.push_back(pixels);
    }
    return sizes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: joistline-faceplates FOLDER PICTURE,... MARKS-SOURCE [ICON-FOLDER PIXELS,...]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    QString error = jl::WriteAllPictures(QString::fromLocal8Bit(argv[1]), Names(argv[2]));
    if (error.isEmpty()) error = jl::WriteHotKeyMarks(QString::fromLocal8Bit(argv[3]));
    if (error.isEmpty() && argc == 6) {
        const std::vector<int> sizes = Sizes(argv[5]);
        error = sizes.empty() ? QStringLiteral("the icon sizes are not a list of numbers: ") + QString::fromLocal8Bit(argv[5])
                              : jl::WriteIcons(QString::fromLocal8Bit(argv[4]), sizes);
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "joistline-faceplates: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("joistline-faceplates: drew the pictures in %lld ms\n", static_cast<long long>(timer.elapsed()));
    return 0;
}
