// The QR code: its project record now and before the encoding fields, its
// compiled record against the documented bytes, the built-in stand-in for a
// picture that cannot be drawn, its copy and addresses, and a reader fed
// damaged records.
#include "../shared/recordstream.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/qrcode/qrcodeitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "shared/libraryhost_fixture.h"

#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

using RecordStream::saved;

std::unique_ptr<QRcodeItem> loaded(const QByteArray& bytes, bool* ok)
{
    return RecordStream::loaded<QRcodeItem>(bytes, ok);
}

// The text is set after setDefault, so nothing that call fills in can replace it.
AddrInfo word(const char* text)
{
    AddrInfo a;
    a.setDefault(true);
    a.sText = QString::fromLatin1(text);
    return a;
}

// The two encoding fields are 1, so a reader that drops them shows up as 0. The picture's nSpare1
// of 9 brings a spare field into the picture comparison of the round trip.
std::unique_ptr<QRcodeItem> code()
{
    auto item = std::make_unique<QRcodeItem>();
    item->buildDefaultChildren();
    // This is a copy: the changes below reach the item only through setAttributes.
    QRcodeAttr a = item->attributes();
    a.monitorAddr = word("LW100");
    a.sMonitorAddr = QStringLiteral("LW100");
    a.sDescription = QStringLiteral("hello");
    a.bSwapBytes = 1;
    a.nEncoding = 1;
    a.picture.nSpare1 = 9;
    item->setAttributes(a);
    return item;
}

// wordCount, when given, receives the nCount with which the monitor address was handed to the
// address compiler. It is left untouched if that address never arrives.
QByteArray compiled(QRcodeItem& item, int* wordCount = nullptr)
{
    ControlCompileInput in;
    in.compileAddress = [wordCount](const AddrInfo& a, int, int) {
        // The permission addresses of the head are compiled too.
        if (wordCount && a.sText == QLatin1String("LW100"))
            *wordCount = a.nCount;
        // A fixed block of 36 sevens stands for a compiled address, so compiledRecord() can find
        // it again at bytes 260 to 295.
        return QByteArray(36, char(7));
    };
    return ControlKinds::find(ItemIds::KindQRcode)->compileRecord(&item, in);
}

} // namespace

class TestQRcodeItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }

    void recordRoundTrip()
    {
        auto item = code();
        const QByteArray bytes = saved(*item);
        bool ok = false;
        auto back = loaded(bytes, &ok);
        QVERIFY(ok);
        QCOMPARE(back->sDescription, QStringLiteral("hello"));
        QCOMPARE(back->monitorAddr.sText, QStringLiteral("LW100"));
        QCOMPARE(back->bSwapBytes, quint8(1));
        QCOMPARE(back->nEncoding, quint8(1));
        QCOMPARE(back->picture, item->picture);
        QCOMPARE(saved(*back), bytes);
    }

    // The source item has both encoding fields at 1; reading 0 back shows that the old format does
    // not carry them.
    void olderFilesHaveNoEncoding()
    {
        auto item = code();
        QByteArray old;
        bool ok = false;
        std::unique_ptr<QRcodeItem> back;
        {
            // The context lasts to the end of the block, so the save and the load both run as
            // version 117 while the later save and load do not.
            const ProjectStream::ReadContext v117(117);
            old = saved(*item);
            back = loaded(old, &ok);
        }
        QVERIFY(ok);
        QCOMPARE(back->bSwapBytes, quint8(0));
        QCOMPARE(back->nEncoding, quint8(0));
        QCOMPARE(back->sDescription, QStringLiteral("hello"));
        // Written again now, the two bytes follow.
        const QByteArray now = saved(*back);
        QCOMPARE(now.right(2), QByteArray(2, '\0'));
        back = loaded(now, &ok);
        QVERIFY(ok);
        QCOMPARE(back->sDescription, QStringLiteral("hello"));
    }

    void lengthFromAFileIsClamped()
    {
        auto item = code();
        item->nCharLength = 25;
        QByteArray bytes = saved(*item);
        // The length follows the two texts; find it by its value.
        const QByteArray len = QByteArray::fromHex("00000019");
        // The search starts inside the description, whose UTF-16 text holds the bytes 68 00 65, so
        // an equal byte pattern earlier in the record cannot be hit.
        const int at = bytes.indexOf(len, bytes.indexOf(QByteArray("h\0e", 3)));
        QVERIFY(at > 0);
        // 0x17ffd is 98301, far above the limit. Its low byte alone is 253, so cutting the value
        // down to a byte would not give the expected 255 either.
        bytes.replace(at, 4, QByteArray::fromHex("00017ffd"));
        bool ok = false;
        auto back = loaded(bytes, &ok);
        QVERIFY(ok);
        QCOMPARE(back->nCharLength, 255);
    }

    // Two characters share a word and an odd one takes a word of its own: 25 characters need (25 +
    // 1) / 2 = 13 words, 255 need 128.
    void compiledRecord_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("words");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("25") << 25 << 13;
        QTest::newRow("255") << 255 << 128;
    }
    void compiledRecord()
    {
        QFETCH(int, length);
        QFETCH(int, words);
        auto item = code();
        item->nCharLength = length;
        // Starting at -1 keeps the row with 0 words meaningful: the address must have been
        // compiled with a count of 0, not skipped.
        int counted = -1;
        const QByteArray r = compiled(*item, &counted);
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r.at(0)), quint8(52));
        QCOMPARE(counted, words);
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 256), 0); // "LW100" is no number
        QCOMPARE(r.mid(260, 36), QByteArray(36, char(7)));
        QCOMPARE(r.mid(296, 6), QByteArray("hello\0", 6));
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 552), length);
        QCOMPARE(int(r.at(556)), 1);
        QCOMPARE(int(r.at(557)), 1);
        QCOMPARE(r.mid(558), QByteArray(82, '\0'));
    }

    // The text field spans bytes 296 to 551. Of 300 characters 255 are kept, and byte 551 stays 0
    // as the terminator just before the length at 552.
    void longDescriptionIsCutAndTerminated()
    {
        auto item = code();
        item->sDescription = QString(300, QLatin1Char('x'));
        const QByteArray r = compiled(*item);
        QCOMPARE(r.mid(296, 255), QByteArray(255, 'x'));
        QCOMPARE(int(r.at(551)), 0);
        // Chinese text goes in GB2312, two bytes a character.
        item->sDescription = QStringLiteral("二维码");
        QCOMPARE(compiled(*item).mid(296, 7), QByteArray::fromHex("b6fecEacC2eb00"));
    }

    void missingPictureShowsTheBuiltInOneAndKeepsTheStoredOne()
    {
        // Declared before the item, the host is destroyed after it.
        LibraryHost::Host host;
        auto item = code();
        QRcodeAttr a = item->attributes();
        a.picture.nPicSource = 0;
        a.picture.sPicName = QStringLiteral("gone");
        item->setAttributes(a);
        // The substitute goes into shownPicture alone; picture keeps the stored name and source,
        // which is why the saved record still says "gone".
        item->setState(0, 0);
        QCOMPARE(item->shownPicture.nPicSource, 1);
        QCOMPARE(item->shownPicture.sPicName, qrcodeFallbackPicture());
        QVERIFY(item->pictureItem());
        QCOMPARE(item->childItems().size(), 2);
        bool ok = false;
        auto back = loaded(saved(*item), &ok);
        QVERIFY(ok);
        QCOMPARE(back->picture.sPicName, QStringLiteral("gone"));
        QCOMPARE(back->picture.nPicSource, 0);
    }

    void copyAndAddresses()
    {
        auto item = code();
        std::unique_ptr<QGraphicsItem> copy(item->Clone());
        auto* c = dynamic_cast<QRcodeItem*>(copy.get());
        QVERIFY(c);
        QCOMPARE(saved(*c), saved(*item));
        // An item without its default children has nothing to copy, and Clone() returns null for
        // it.
        QRcodeItem empty;
        QVERIFY(!empty.Clone());
        // An empty list leaves the address as it was; a list with one entry replaces it.
        item->setAddressRecords({});
        QCOMPARE(item->sMonitorAddr, QStringLiteral("LW100"));
        item->setAddressRecords({ word("LW7") });
        QCOMPARE(item->sMonitorAddr, QStringLiteral("LW7"));
        const auto list = item->addressList();
        QCOMPARE(list.first().nWord, 1);
        QCOMPARE(list.first().sText, QStringLiteral("QR code-Monitor Addr"));
    }

    void damagedRecordsFailTheRead()
    {
        auto item = code();
        const QByteArray bytes = saved(*item);
        // Damage may leave a record readable, so ok is not checked here. What must hold either way
        // is that an item comes back with its length within 0 to 255.
        RecordStream::damaged(bytes, 52, [](const QByteArray& bad) {
            bool ok = false;
            auto back = loaded(bad, &ok);
            QVERIFY(back->nCharLength >= 0 && back->nCharLength <= 255);
        });
        // ok starts as true, so the loader itself has to report the failure when the last byte is
        // gone.
        bool ok = true;
        loaded(bytes.left(bytes.size() - 1), &ok);
        QVERIFY(!ok);
    }
};

QTEST_MAIN(TestQRcodeItem)
#include "tst_qrcodeitem.moc"
