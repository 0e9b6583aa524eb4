// The yardstick of the start-up comparison (scripts/startup-compare): the
// least a Qt Widgets program does to show the calculator's K217 picture, a
// QLabel in a window.
//   joistline_bare_window PICTURE
#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel picture;
    picture.setWindowTitle(QStringLiteral("Bare Window"));
    picture.setPixmap(QPixmap(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()));
    picture.show();
    return QApplication::exec();
}
