// Every character of the GB2312 set that a project text can hold, as the
// designer's previews and canvas draw it in the project fonts: each leaves
// ink and is no missing-glyph box. The characters are the panel's own GB2312
// table (every valid code); the fonts are those the project texts name.
#include "app/startup.h"
#include "base/gb2312.h"
#include "items/qsimpletextitem.h"

#include <rt_gb2312.h>

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <set>

namespace {

// The codes of one row (first byte), in order.
QVector<quint16> rowCodes(int row)
{
    std::set<quint16> codes;
    for (int i = 0; i < Gb2312TableSize; ++i) {
        const quint16 gb = Gb2312Table[i][1];
        if (gb >> 8 == row)
            codes.insert(gb);
    }
    return QVector<quint16>(codes.begin(), codes.end());
}

// The character the designer reads those two bytes as, which a text typed
// in the designer turns into them.
QString characterOf(quint16 gb)
{
    const char bytes[2] = { char(gb >> 8), char(gb & 0xFF) };
    return Gb2312::decode(bytes, 2);
}

// The text as the canvas and the dialog previews draw it: a text item of
// the project font at 16 pixels on white.
QImage drawn(const QString& family, const QString& text)
{
    QSimpleTextItem item(QRectF(0, 0, 48, 48), text, nullptr);
    item.setFontFamily(family);
    item.setFontPixelSize(16);
    item.setFrameVisible(false);
    item.setPattern(0);
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QStyleOptionGraphicsItem option;
    item.paint(&p, &option, nullptr);
    return image;
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) < 200)
                return true;
    }
    return false;
}

} // namespace

class TestGlyphWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Startup::installFontSubstitutions(); }

    // The table and the designer's conversion agree: each code of the table
    // converts to its two bytes without a "?", and every code the conversion
    // takes for the panel's is in the table.
    void tableAndConversionAgree()
    {
        int codes = 0, inTable = 0;
        for (int first = 0xA1; first <= 0xFE; ++first) {
            const QVector<quint16> row = rowCodes(first);
            for (int second = 0xA1; second <= 0xFE; ++second) {
                const quint16 gb = quint16(first << 8 | second);
                const bool listed = row.contains(gb);
                QVERIFY2(Gb2312::isPanelCode(gb) == listed,
                    qPrintable(QString::number(gb, 16).toUpper()));
                if (!listed)
                    continue;
                ++inTable;
                QString lost;
                const QByteArray bytes = Gb2312::panelEncode(characterOf(gb), -1, &lost);
                QByteArray expected;
                expected.append(char(first));
                expected.append(char(second));
                QCOMPARE(bytes, expected);
                QVERIFY(lost.isEmpty());
                ++codes;
            }
        }
        QCOMPARE(codes, inTable);
        QVERIFY(codes > 7400);
    }

    void everyCharacterIsDrawn_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("row");
        // The font a new text starts with, and the project fonts the
        // designer maps to installed ones.
        const QStringList families
            = { QSimpleTextItem().font().family(), "微软雅黑", "Microsoft YaHei", "SimSun" };
        for (const QString& family : families) {
            for (int row = 0xA1; row <= 0xF7; ++row) {
                if (!rowCodes(row).isEmpty())
                    QTest::addRow("%s, row %X", qPrintable(family), row) << family << row;
            }
        }
    }

    void everyCharacterIsDrawn()
    {
        QFETCH(QString, family);
        QFETCH(int, row);
        // the look of a character no font has
        const QImage box = drawn(family, QString(QChar(0x0378)));
        QStringList blank, boxed;
        const QVector<quint16> codes = rowCodes(row);
        for (quint16 gb : codes) {
            if (gb == 0xA1A1) // the ideographic space has no ink on purpose
                continue;
            const QString text = characterOf(gb);
            const QString name = QString::number(gb, 16).toUpper() + QLatin1Char(' ') + text;
            QCOMPARE(text.size(), 1);
            const QImage image = drawn(family, text);
            if (!hasInk(image))
                blank << name;
            else if (image == box)
                boxed << name;
        }
        QVERIFY2(blank.isEmpty() && boxed.isEmpty(),
            qPrintable(QStringLiteral("%1 of %2 codes blank: %3; missing glyph: %4")
                           .arg(blank.size() + boxed.size())
                           .arg(codes.size())
                           .arg(blank.join(QLatin1String(", ")), boxed.join(QLatin1String(", ")))));
    }
};

QTEST_MAIN(TestGlyphWalk)
#include "tst_glyphwalk.moc"
