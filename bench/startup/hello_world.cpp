// The floor of the start-up benchmark: the smallest Qt Widgets program with a window, built
// with the same flags as the suite's programs.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel hello(QStringLiteral("Hello, world"));
    hello.show();
    return app.exec();
}
