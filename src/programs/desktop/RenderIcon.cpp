// lamivex-render-icon <svg> <size> <png>: renders a program icon at one
// size for the desktop's icon theme.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: lamivex-render-icon <svg> <size> <png>\n");
        return 2;
    }
    // Must precede the application object, which picks its platform plugin during construction;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int size = std::stoi(argv[2]);
    if (!renderer.isValid() || size < 16 || size > 1024) {
        std::fprintf(stderr, "lamivex-render-icon: cannot render %s at %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so whatever the drawing leaves uncovered has to be
    // cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // Ends painting before the image is read for saving.
    painter.end();
    // A failed save gives 1, like an unusable drawing or size.
    return image.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
