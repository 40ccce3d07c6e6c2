// Picture items: library pictures by name, GIF frames, placeholders, and
// pictures that do not decode.
#include "base/projectstream.h"
#include "items/qpixmapitem.h"
#include "items_fixture.h"
#include "project_fixture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

// One plain colour fills the image, so the centre pixel keeps that exact colour however the
// picture is scaled.
QByteArray png(const QColor& colour, QSize size = QSize(8, 8))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage writes through the buffer, which has to be open for writing first; otherwise the
    // result would be empty.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The library form of a GIF: a little-endian frame table, then the frames.
QByteArray gifTable(const QList<QByteArray>& frames, qint64 offsetShift = 0)
{
    // The table is four bytes for the count and four for each offset. With three frames it takes
    // 16 bytes, so the first frame starts at offset 16.
    QByteArray table(4 + 4 * frames.size(), '\0');
    qToLittleEndian<quint32>(quint32(frames.size()), table.data());
    quint32 offset = quint32(table.size());
    for (int i = 0; i < frames.size(); ++i) {
        // Only the stored offset is shifted. The running one stays true, so a shift makes every
        // entry wrong by the same amount while the frames stay where they are.
        qToLittleEndian<quint32>(quint32(offset + offsetShift), table.data() + 4 + 4 * i);
        offset += quint32(frames.at(i).size());
    }
    for (const QByteArray& f : frames)
        table += f;
    return table;
}

// Needs an item with a pixmap: a null image has no pixel at its centre. Tests that expect no
// picture check isNull() instead.
QColor centreOf(const QPixmapItem& item)
{
    const QImage image = item.pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// Each test function and each data row runs between its own init and cleanup, so library entries
// and use counts start afresh.
class TestPixmapItem : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void placeholder_data();
    void placeholder();
    void unknownNameClearsBinding();
    void shownPicture_data();
    void shownPicture();
    void emptyGifKeepsPicture();
    void copyAddsUse_data();
    void copyAddsUse();
    void recordRoundTrip();
    void oldRecordKeepsItsPicture();

private:
    void addPicture(const QString& name, const QString& type, const QByteArray& data);

    // Pointers, because the directory and the variable naming it must be in place before the
    // project fixture is built.
    QTemporaryDir* m_home = nullptr;
    ProjectFixture* m_project = nullptr;
};

void TestPixmapItem::init()
{
    m_home = new QTemporaryDir;
    // Set ahead of the fixture, so that anything the project looks up there lands in the temporary
    // directory.
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    m_project = new ProjectFixture;
}

void TestPixmapItem::cleanup()
{
    // The reverse of the order in init: the project goes while its directory still exists, then
    // QTemporaryDir removes the directory.
    delete m_project;
    delete m_home;
}

// The entry goes straight into the session's library without being decoded, which lets the tests
// store broken bytes. The recorded size 8 by 8 is the default size of png().
void TestPixmapItem::addPicture(const QString& name, const QString& type, const QByteArray& data)
{
    m_project->session().pictures().insert(
        name, PicLibInfo { name, "f." + type, type, 8, 8, data });
}

void TestPixmapItem::placeholder_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("white");
    // The same call gives a white picture in a current project and no picture at all at version
    // 114.
    QTest::newRow("current project") << 123 << true;
    QTest::newRow("version 114") << 114 << false;
}

void TestPixmapItem::placeholder()
{
    QFETCH(int, version);
    QFETCH(bool, white);
    // The version is set before the item exists, so construction and sizing both see it.
    m_project->session().setFormatVersion(version);
    QPixmapItem item;
    item.setPictureSize(QRectF(0, 0, 40.4, 20.5));
    // The item keeps the exact fractional size, while the pixmap needs whole pixels: 40.4 is
    // rounded to 40 and 20.5 to 21.
    QCOMPARE(item.m_rcPicture.size(), QSizeF(40.4, 20.5));
    if (white) {
        QCOMPARE(item.pixmap().size(), QSize(40, 21));
        QCOMPARE(centreOf(item), QColor(Qt::white));
    } else {
        QVERIFY(item.pixmap().isNull()); // the empty base pixmap, scaled
    }
}

void TestPixmapItem::unknownNameClearsBinding()
{
    QPixmapItem item;
    item.setPictureName("NOPE");
    // A name the library does not have is dropped, and no use may be counted for it.
    QVERIFY(item.pictureName().isEmpty());
    QVERIFY(m_project->session().pictureUses().isEmpty());
}

void TestPixmapItem::shownPicture_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QColor>("centre");
    // Each frame has its own colour, so the centre pixel tells which frame was drawn.
    const QByteArray red = png(Qt::red), green = png(Qt::green), blue = png(Qt::blue);
    QTest::newRow("png") << "PNG" << red << QColor(Qt::red);
    QTest::newRow("gif, first of three frames")
        << "GIF" << gifTable({ green, red, blue }) << QColor(Qt::green);
    // A frame normally ends where the next one starts. The last frame has no successor, so it runs
    // to the end of the data.
    QTest::newRow("gif, one frame to the end") << "GIF" << gifTable({ blue }) << QColor(Qt::blue);
    QTest::newRow("undecodable bytes")
        << "PNG" << QByteArray("not a picture") << QColor(Qt::transparent);
    QTest::newRow("gif offset past the bytes")
        << "GIF" << gifTable({ green, red }, 100000) << QColor(Qt::transparent);
    QByteArray shortTable = gifTable({ green });
    // Six bytes hold the count, 1, and half of the four-byte offset that should follow.
    shortTable.truncate(6);
    QTest::newRow("gif table cut short") << "GIF" << shortTable << QColor(Qt::transparent);
    // Read as little-endian, the count is 2147483647 in a table of eight bytes. A size computed as
    // 4 + 4 * count would not fit a 32-bit integer, so the count has to be checked before it is
    // used.
    QTest::newRow("gif count beyond the table")
        << "GIF" << QByteArray::fromHex("ffffff7f08000000") << QColor(Qt::transparent);
}

void TestPixmapItem::shownPicture()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, data);
    QFETCH(QColor, centre);
    addPicture("PIC0000000000001", type, data);
    QPixmapItem item;
    item.setPictureName("PIC0000000000001");
    // The name stays bound even when the bytes cannot be decoded; only an unknown name is cleared.
    QCOMPARE(item.pictureName(), QString("PIC0000000000001"));
    // renderPicture takes both size and position from the rectangle. setPictureSize, further down,
    // takes the size alone: its origin (0, 0) leaves the item at (30, 40).
    item.renderPicture(QRectF(30, 40, 20, 10));
    QCOMPARE(item.pixmap().size(), QSize(20, 10));
    QCOMPARE(item.pos(), QPointF(30, 40));
    QColor shown = centreOf(item);
    // An undecodable picture is drawn fully transparent. The colour parts of such a pixel mean
    // nothing, so only its alpha is compared.
    if (centre.alpha() == 0)
        QCOMPARE(shown.alpha(), 0);
    else
        QCOMPARE(shown, centre);
    item.setPictureSize(QRectF(0, 0, 16, 16));
    QCOMPARE(item.pixmap().size(), QSize(16, 16));
    QCOMPARE(item.pos(), QPointF(30, 40));
}

void TestPixmapItem::emptyGifKeepsPicture()
{
    // Four zero bytes are a table with a count of 0, a GIF with no frame to draw.
    addPicture("PIC0000000000002", "GIF", QByteArray(4, '\0'));
    QPixmapItem item;
    item.setPictureName("PIC0000000000002");
    item.setPos(3, 4);
    const QPixmap before = item.pixmap();
    item.renderPicture(QRectF(50, 50, 20, 20));
    QCOMPARE(item.pos(), QPointF(3, 4));
    // Equal cache keys mean that it is still the same pixmap, not a new one with equal pixels.
    QCOMPARE(item.pixmap().cacheKey(), before.cacheKey());
}

void TestPixmapItem::copyAddsUse_data()
{
    QTest::addColumn<bool>("selectable");
    QTest::newRow("in a group") << false;
    // A picture on a screen is selectable: its outline is still the picture,
    // without the half pixel Qt adds for a selection frame.
    QTest::newRow("on a screen") << true;
}

void TestPixmapItem::copyAddsUse()
{
    QFETCH(bool, selectable);
    addPicture("PIC0000000000003", "PNG", png(Qt::red));
    QPixmapItem item;
    item.setPictureName("PIC0000000000003");
    item.initRender(QRectF(10, 20, 30, 40));
    item.setData(ItemIds::NameKey, QString("pic"));
    item.setZValue(4);
    item.setFlag(QGraphicsItem::ItemIsSelectable, selectable);
    QCOMPARE(item.sceneBoundingRect(), QRectF(10, 20, 30, 40));
    // The cast is there because QCOMPARE wants the same type on both sides.
    QCOMPARE(m_project->session().pictureUses().value("PIC0000000000003").nUseCount, quint16(1));
    // The copy counts as a use of its own, so the library entry goes from 1 to 2. The caller owns
    // the copy.
    std::unique_ptr<QPixmapItem> copy(item.copyPixmapItem());
    QCOMPARE(m_project->session().pictureUses().value("PIC0000000000003").nUseCount, quint16(2));
    QCOMPARE(copy->pixmap().size(), QSize(30, 40));
    QCOMPARE(copy->m_rcPicture, QRectF(10, 20, 30, 40));
    copy->setFlag(QGraphicsItem::ItemIsSelectable, selectable);
    QCOMPARE(copy->sceneBoundingRect(), item.sceneBoundingRect());
    QCOMPARE(copy->name(), QString("pic"));
    QCOMPARE(copy->zValue(), 4.0);
}

void TestPixmapItem::recordRoundTrip()
{
    addPicture("PIC0000000000004", "PNG", png(Qt::red));
    QPixmapItem item;
    item.setPictureName("PIC0000000000004");
    item.initRender(QRectF(10, 20, 30, 40));
    item.setZValue(2);
    item.setData(ItemIds::NameKey, QString("pic"));
    item.setData(ItemIds::CodeKey, 5);
    item.setData(ItemIds::AttributesKey, QStringList { "a" });
    const QByteArray bytes = writeWith([&item](QDataStream& s) { savePixmapItem(s, &item); });
    // The expected record is put together field by field: z value, picture rectangle, library name
    // and position come first; the item's name, code and attributes close it. No pixels are in it.
    Bytes expected;
    expected.f64(2).rect(10, 20, 30, 40).str("PIC0000000000004").point(10, 20).boolean(true);
    expected.str("pic").i32(5).texts({ "a" });
    QVERIFY2(bytes == expected.data, qPrintable(firstDifference(bytes, expected.data)));

    QPixmapItem read;
    QDataStream in(bytes);
    Bytes::prepare(in);
    loadPixmapItem(in, &read);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.pos(), QPointF(10, 20));
    QCOMPARE(read.pixmap().size(), QSize(30, 40));
    // Once loaded, the place is held by pos() alone, and the picture rectangle starts at (0, 0).
    // Keeping (10, 20) in both would count the offset twice.
    QCOMPARE(read.m_rcPicture, QRectF(0, 0, 30, 40));
    QCOMPARE(centreOf(read), QColor(Qt::red));
}

// A record of version 114 holds its pixels, the current one only a library
// name: the pixels are taken into the library (once for the same pixels), so
// the record written in the current form reads back as the same picture, not
// as the white placeholder.
void TestPixmapItem::oldRecordKeepsItsPicture()
{
    QPixmap red(6, 4);
    red.fill(Qt::red);
    QPixmapItem old(red, QSize(30, 40));
    QByteArray bytes;
    QPixmapItem read;
    // Two items read the same bytes, which shows whether equal pixels share one library entry.
    QPixmapItem again;
    {
        // The context holds until the end of this block. Writing and reading both use the old form
        // inside it, and the later write is in the current form again.
        const ProjectStream::ReadContext v114(114);
        bytes = writeWith([&old](QDataStream& s) { savePixmapItem(s, &old); });
        for (QPixmapItem* item : { &read, &again }) {
            QDataStream in(bytes);
            Bytes::prepare(in);
            loadPixmapItem(in, item);
            QCOMPARE(in.status(), QDataStream::Ok);
        }
    }
    const QString name = read.pictureName();
    QVERIFY(!name.isEmpty());
    QCOMPARE(again.pictureName(), name);
    QCOMPARE(m_project->session().pictures().value(name).sType, QString("PNG"));
    // One use each for read and again. The item old was built from a pixmap and has no library
    // name, so it adds none.
    QCOMPARE(m_project->session().pictureUses().value(name).nUseCount, quint16(2));
    QCOMPARE(read.pixmap().size(), QSize(30, 40));
    QCOMPARE(centreOf(read), QColor(Qt::red));

    const QByteArray current = writeWith([&read](QDataStream& s) { savePixmapItem(s, &read); });
    QPixmapItem back;
    QDataStream in(current);
    Bytes::prepare(in);
    // The current record carries just the name, so this works only because the first load put the
    // pixels into the library under it.
    loadPixmapItem(in, &back);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.pictureName(), name);
    QCOMPARE(back.pixmap().size(), QSize(30, 40));
    QCOMPARE(centreOf(back), QColor(Qt::red));
}

QTEST_MAIN(TestPixmapItem)
#include "tst_pixmapitem.moc"
