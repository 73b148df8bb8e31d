// Shows a main window; FirstPaintExit.cpp ends it after its first paint.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("hello");
    window.setCentralWidget(new QLabel("hello, world"));
    window.resize(1008, 705);
    window.show();
    return QApplication::exec();
}
