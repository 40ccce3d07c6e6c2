// Renders an SVG drawing to a picture file: svg2png <in.svg> <out> [width height]
// Shipped pictures are drawn as SVG and turned into the PNG files that the
// program folder holds; an output named ".jpg" or ".ico" gets that format
// (a JPEG on white, since it has no transparency).
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 5) {
        std::fprintf(stderr, "usage: svg2png <in.svg> <out.png> [width height]\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg2png: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (args.size() == 5)
        size = QSize(args.at(3).toInt(), args.at(4).toInt());
    if (size.isEmpty()) {
        std::fprintf(stderr, "svg2png: empty picture size\n");
        return 1;
    }
    const QString suffix = QFileInfo(args.at(2)).suffix().toLower();
    const char* format = suffix == QLatin1String("jpg") ? "JPG"
        : suffix == QLatin1String("ico")                ? "ICO"
                                                        : "PNG";
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(qstrcmp(format, "JPG") == 0 ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    QDir().mkpath(QFileInfo(args.at(2)).absolutePath());
    if (!image.save(args.at(2), format)) {
        std::fprintf(stderr, "svg2png: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
