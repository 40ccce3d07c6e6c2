// MD5 digests of several ranges side by side are the standard ones. Compile
// files are read and checked piece by piece against the compile's digests,
// by the reader alone or with helpers ahead of it: the bytes given out are
// the file's, a changed piece is never given out, and a missing or resized
// file is refused.
#include "transfer/checkedfile.h"
#include "transfer/md5lanes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray pattern(qint64 size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 2654435761u * quint32(seed + 1);
    for (qint64 i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        bytes[i] = char(x >> 24);
    }
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class TestCheckedFile : public QObject
{
    Q_OBJECT

private slots:
    // Ranges of every length around the block and padding edges, alone and
    // in groups of mixed lengths that share the vector lanes.
    void md5OfSeveralRangesAtOnce()
    {
        const QByteArray data = pattern(300000, 7);
        const QList<qint64> sizes { 0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 128, 1000, 4096, 4097,
            FileDigests::kPiece, 300000 };
        for (int group = 1; group <= 9; ++group) {
            for (int start = 0; start < sizes.size(); ++start) {
                std::vector<QByteArrayView> ranges;
                for (int i = 0; i < group; ++i) {
                    const qint64 size = qMin<qint64>(sizes.at((start + i) % sizes.size()), 290000);
                    ranges.push_back(QByteArrayView(data.constData() + 17 * i, size));
                }
                const std::vector<QByteArray> digests = md5Each(ranges);
                QCOMPARE(digests.size(), ranges.size());
                for (size_t i = 0; i < ranges.size(); ++i)
                    QCOMPARE(
                        digests[i], QCryptographicHash::hash(ranges[i], QCryptographicHash::Md5));
            }
        }
    }

    void piecesMatchTheFile_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("helpers");
        const qint64 piece = FileDigests::kPiece;
        for (int helpers : { 0, 3 }) {
            const QByteArray h = QByteArray::number(helpers);
            QTest::newRow("empty, " + h) << qint64(0) << helpers;
            QTest::newRow("one byte, " + h) << qint64(1) << helpers;
            QTest::newRow("one piece, " + h) << piece << helpers;
            QTest::newRow("pieces and a tail, " + h) << 5 * piece + 7 << helpers;
        }
    }
    void piecesMatchTheFile()
    {
        QFETCH(qint64, size);
        QFETCH(int, helpers);
        QTemporaryDir dir;
        // Two files, so that the helpers go on from one to the next.
        const QByteArray first = pattern(size, 1), second = pattern(size + 3, 2);
        QVERIFY(writeFile(dir.filePath("a"), first));
        QVERIFY(writeFile(dir.filePath("b"), second));
        auto a = std::make_shared<CheckedFile>(dir.filePath("a"), FileDigests::of(first));
        auto b = std::make_shared<CheckedFile>(dir.filePath("b"), FileDigests::of(second));
        std::unique_ptr<CheckAhead> ahead;
        if (helpers > 0)
            ahead = std::make_unique<CheckAhead>(std::vector { a, b }, helpers);
        QVERIFY(a->exists());
        QCOMPARE(a->size(), size);
        QVERIFY(a->ready(size / 2));
        QVERIFY(a->bytes() == first);
        QVERIFY(b->bytes() == second);
        QCOMPARE(b->status(), CheckedFile::Good);
        // What goes out is what was checked, whatever happens to the file since.
        QVERIFY(writeFile(dir.filePath("b"), pattern(size + 3, 9)));
        QVERIFY(b->bytes() == second);
    }

    // A piece that differs from the compile's is never given out, nor any
    // after it; the pieces before it are.
    void aChangedPieceIsNeverGiven_data()
    {
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("helpers");
        for (int helpers : { 0, 3 }) {
            const QByteArray h = QByteArray::number(helpers);
            QTest::newRow("first piece, " + h) << 0 << helpers;
            QTest::newRow("middle piece, " + h) << 2 << helpers;
            QTest::newRow("short last piece, " + h) << 4 << helpers;
        }
    }
    void aChangedPieceIsNeverGiven()
    {
        QFETCH(int, changed);
        QFETCH(int, helpers);
        const qint64 piece = FileDigests::kPiece;
        const qint64 size = 4 * piece + 100;
        const QByteArray compiled = pattern(size, 3);
        QByteArray onDisk = compiled;
        const qint64 at = changed * piece + 50;
        onDisk[at] = char(onDisk[at] ^ 0x5A);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("f"), onDisk));
        auto f = std::make_shared<CheckedFile>(dir.filePath("f"), FileDigests::of(compiled));
        std::unique_ptr<CheckAhead> ahead;
        if (helpers > 0)
            ahead = std::make_unique<CheckAhead>(std::vector { f }, helpers);
        // Alone, the reader reaches the changed piece only after the good
        // ones; helpers may find it first, which then stops everything.
        if (helpers == 0)
            QVERIFY(f->ready(changed * piece));
        QVERIFY(!f->ready(at + 1));
        QVERIFY(!f->ready(size));
        QCOMPARE(f->status(), CheckedFile::Changed);
        QVERIFY(f->bytes().isEmpty());
    }

    void refusedAtOnce_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("status");
        QTest::newRow("missing") << "missing" << int(CheckedFile::Missing);
        QTest::newRow("longer than compiled") << "longer" << int(CheckedFile::Changed);
        QTest::newRow("shorter than compiled") << "shorter" << int(CheckedFile::Changed);
        QTest::newRow("no digests") << "none" << int(CheckedFile::Changed);
    }
    void refusedAtOnce()
    {
        QFETCH(QString, what);
        QFETCH(int, status);
        const QByteArray compiled = pattern(FileDigests::kPiece + 10, 4);
        QTemporaryDir dir;
        const QString path = dir.filePath("f");
        if (what == "longer")
            QVERIFY(writeFile(path, compiled + "x"));
        else if (what == "shorter")
            QVERIFY(writeFile(path, compiled.left(compiled.size() - 1)));
        else if (what == "none")
            QVERIFY(writeFile(path, compiled));
        CheckedFile f(path, what == "none" ? FileDigests() : FileDigests::of(compiled));
        QCOMPARE(f.exists(), what != "missing");
        QCOMPARE(int(f.status()), status);
        QVERIFY(!f.ready(0));
        QVERIFY(!f.checkNextPiece());
        QVERIFY(f.bytes().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCheckedFile)
#include "tst_checkedfile.moc"
