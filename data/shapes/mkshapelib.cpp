// Draws the two shape libraries of the picker and writes them into a
// folder: "shape.sk" (frames and bars in the designer's own style) and
// "android.sk" (flat shapes in the colours of phone interfaces).
#include "base/projectstream.h"
#include "editor/zuddrawscene.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qlineitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QSaveFile>
#include <QtMath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Shapes sit centred in cells of 160 x 110, a row of five across.
constexpr double kCellWidth = 160;
constexpr double kCellHeight = 110;
constexpr int kColumns = 5;

struct Fill
{
    QColor back;
    QColor front;
    int pattern;
    QColor line;
    int lineWidth;
};

QPointF cellOrigin(int cell)
{
    return QPointF(15 + (cell % kColumns) * kCellWidth, 15 + (cell / kColumns) * kCellHeight);
}

template <typename Shape> void style(Shape* s, const Fill& f)
{
    s->setLineColor(f.line);
    s->setLineWidth(f.lineWidth);
    s->setLineType(f.lineWidth > 0 ? 1 : 0);
    s->setBackColor(f.back);
    s->setFrontColor(f.front);
    s->setPattern(f.pattern);
}

class Library
{
public:
    ZudDrawScene* newScene(const QString& name)
    {
        m_scenes.push_back(std::make_unique<ZudDrawScene>());
        ZudDrawScene* scene = m_scenes.back().get();
        scene->m_name = name;
        scene->m_backColor = QColor(255, 255, 255);
        scene->m_foreColor = QColor(0, 0, 0);
        scene->setSceneRect(0, 0, 15 + kColumns * kCellWidth, 15 + 3 * kCellHeight);
        m_cell = 0;
        return scene;
    }

    void rect(const QSizeF& size, const Fill& f)
    {
        auto* item = new QRectItem(QRectF(QPointF(0, 0), size), nullptr);
        style(item, f);
        add(item, size);
    }

    void rounded(const QSizeF& size, double radius, const Fill& f)
    {
        auto* item = new QRoundedRect;
        item->setLineWidth(f.lineWidth);
        item->setWidth(size.width());
        item->setHeight(size.height());
        item->setXRadius(radius);
        item->setYRadius(radius);
        style(item, f);
        add(item, size);
    }

    void ellipse(const QSizeF& size, const Fill& f)
    {
        auto* item = new QElipseItem;
        item->setRect(QRectF(QPointF(0, 0), size));
        style(item, f);
        add(item, size);
    }

    void polygon(int corners, const QSizeF& size, const Fill& f)
    {
        QPolygonF points;
        for (int i = 0; i < corners; ++i) {
            const double a = -M_PI / 2 + 2 * M_PI * i / corners;
            points << QPointF(size.width() / 2 * (1 + qCos(a)), size.height() / 2 * (1 + qSin(a)));
        }
        auto* item = new QPolygonItem;
        item->setPolygon(points);
        style(item, f);
        add(item, size);
    }

    void arc(const QSizeF& size, double start, double span, const Fill& f)
    {
        auto* item = new QArcItem;
        item->setRect(QRectF(QPointF(0, 0), size));
        item->setStartAngle(start);
        item->setSpanAngle(span);
        style(item, f);
        add(item, size);
    }

    void arrow(const QSizeF& size, const QColor& colour, int width)
    {
        QPainterPath path;
        path.moveTo(0, size.height() / 2);
        path.lineTo(size.width(), size.height() / 2);
        auto* item = new QLineItem(path, nullptr);
        item->setLineColor(colour);
        item->setLineWidth(width);
        item->setEndType(1);
        add(item, size);
    }

    bool write(const QString& file) const
    {
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        QDataStream stream(&out);
        ProjectStream::prepare(stream);
        stream << qint32(m_scenes.size());
        // The library layout is the scene record without the later fields.
        for (const auto& scene : m_scenes)
            writeScene(stream, scene.get(), 113);
        return stream.status() == QDataStream::Ok && out.commit();
    }

private:
    void add(QGraphicsItem* item, const QSizeF& size)
    {
        const QPointF cell = cellOrigin(m_cell++);
        const QPointF centre(
            (kCellWidth - 20 - size.width()) / 2, (kCellHeight - 20 - size.height()) / 2);
        item->setPos(cell + centre);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        m_scenes.back()->addSceneItem(item, -1);
    }

    std::vector<std::unique_ptr<ZudDrawScene>> m_scenes;
    int m_cell = 0;
};

// The designer's own look: bevel-like gradients and steel frames.
void drawStandard(Library& lib)
{
    const QColor steel(96, 108, 122), white(255, 255, 255), black(0, 0, 0);
    lib.newScene(QStringLiteral("Frames"));
    lib.rounded({ 130, 80 }, 10, { QColor(224, 230, 238), QColor(150, 164, 182), 4, steel, 2 });
    lib.rounded({ 130, 80 }, 20, { white, QColor(70, 130, 200), 5, steel, 1 });
    lib.rect({ 130, 80 }, { QColor(236, 236, 236), QColor(120, 120, 120), 2, black, 1 });
    lib.rect({ 130, 80 }, { QColor(250, 250, 250), black, 1, steel, 3 });
    lib.rounded({ 130, 80 }, 6, { QColor(40, 48, 58), QColor(90, 104, 120), 4, black, 1 });
    lib.ellipse({ 90, 90 }, { white, QColor(70, 130, 200), 12, steel, 1 });
    lib.ellipse({ 130, 80 }, { QColor(220, 226, 232), QColor(110, 120, 132), 12, steel, 2 });
    lib.polygon(6, { 90, 80 }, { QColor(240, 240, 240), QColor(150, 160, 170), 4, steel, 2 });
    lib.polygon(8, { 90, 90 }, { QColor(200, 40, 40), QColor(120, 10, 10), 12, black, 1 });
    lib.rounded({ 130, 40 }, 20, { QColor(236, 240, 244), QColor(130, 140, 150), 5, steel, 1 });

    lib.newScene(QStringLiteral("Bars"));
    const QColor bars[] = { QColor(46, 139, 87), QColor(30, 110, 200), QColor(230, 150, 20),
        QColor(200, 40, 40), QColor(110, 110, 110) };
    for (const QColor& c : bars)
        lib.rect({ 130, 30 }, { c.lighter(160), c, 5, c.darker(150), 1 });
    for (const QColor& c : bars)
        lib.rect({ 40, 90 }, { c.lighter(160), c, 3, c.darker(150), 1 });
    for (const QColor& c : bars)
        lib.rounded({ 130, 30 }, 15, { c.lighter(150), c, 4, c.darker(150), 1 });
}

// Flat colours and round shapes, as on phone screens.
void drawAndroid(Library& lib)
{
    const QColor tones[] = { QColor(33, 150, 243), QColor(76, 175, 80), QColor(244, 67, 54),
        QColor(255, 193, 7), QColor(156, 39, 176) };
    const QColor grey(189, 189, 189), white(255, 255, 255);

    lib.newScene(QStringLiteral("Buttons"));
    for (const QColor& c : tones)
        lib.rounded({ 130, 48 }, 6, { c, c, 1, c, 1 });
    for (const QColor& c : tones)
        lib.rounded({ 130, 48 }, 24, { c, c, 1, c, 1 });
    for (const QColor& c : tones)
        lib.rounded({ 130, 48 }, 24, { white, white, 1, c, 2 });

    lib.newScene(QStringLiteral("Cards"));
    lib.rounded({ 130, 90 }, 8, { white, white, 1, grey, 1 });
    lib.rounded({ 130, 90 }, 8, { QColor(250, 250, 250), QColor(224, 224, 224), 4, grey, 1 });
    lib.rect({ 130, 90 }, { QColor(245, 245, 245), white, 1, QColor(224, 224, 224), 1 });
    lib.rounded(
        { 130, 90 }, 16, { QColor(38, 50, 56), QColor(38, 50, 56), 1, QColor(38, 50, 56), 1 });
    lib.rounded({ 130, 90 }, 2, { QColor(227, 242, 253), white, 1, tones[0], 1 });
    for (const QColor& c : tones)
        lib.rect({ 130, 6 }, { c, c, 1, c, 1 });
    for (const QColor& c : tones)
        lib.arrow({ 120, 20 }, c, 3);

    lib.newScene(QStringLiteral("Round"));
    for (const QColor& c : tones)
        lib.ellipse({ 80, 80 }, { c, c, 1, c, 1 });
    for (int i = 0; i < 5; ++i)
        lib.arc({ 80, 80 }, 90, 72.0 * (i + 1), { tones[i], tones[i], 1, tones[i], 1 });
    for (const QColor& c : tones)
        lib.ellipse({ 80, 80 }, { white, white, 1, c, 4 });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    Library standard;
    drawStandard(standard);
    Library android;
    drawAndroid(android);
    if (!standard.write(dir.filePath(QStringLiteral("shape.sk")))
        || !android.write(dir.filePath(QStringLiteral("android.sk")))) {
        std::fprintf(stderr, "cannot write the shape libraries into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
