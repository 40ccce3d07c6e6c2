/*
 * Checks the runtime's loading code by calling its functions directly and reading the global
 * buffers they fill, without starting the runtime. Glyph offsets, glyph bytes and GB2312 codes are
 * compared with known values, and Unifont serves as the independent source for the 16-pixel
 * glyphs. The loading tests write a small binary file into the compile folder, call the loader and
 * look at the globals. Those globals and the folder are shared by all tests of the class, so a
 * test has to set or clear what it depends on. initTestCase must allocate the globals and set the
 * storage roots first.
 */
#include <rt_bytes.h>
#include <rt_gb2312.h>
#include <rt_gbtexts.h>
#include <rt_globals.h>
#include <rt_loader.h>
#include <rt_storage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Glyph lookup, the generated GB2312 data and the clamps of project loading.
class TestLoader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

    // Replaces a file of that name, since WriteOnly alone truncates. A failed QVERIFY leaves just
    // this helper, and the calling test goes on with the failure recorded.
    void writeCompile(const char* name, const QByteArray& bytes)
    {
        QDir().mkpath(m_work.path() + "/compile");
        QFile f(m_work.path() + "/compile/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Finds a glyph by its line in Unifont's hex file, which reads as code point, colon, bitmap:
    // 0x31 is looked up as "0031:". A missing file or code point gives an empty array, which the
    // caller has to check.
    static QByteArray unifontGlyph(uint cp)
    {
        QFile f("/usr/share/unifont/unifont.hex");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray key = QByteArray::number(cp, 16).toUpper().rightJustified(4, '0') + ':';
        while (!f.atEnd()) {
            QByteArray line = f.readLine().trimmed();
            if (line.startsWith(key))
                return QByteArray::fromHex(line.mid(key.size()));
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(rt_globals_alloc() == 0);
        rt_storage_set_roots(
            m_work.path().toUtf8().constData(), qgetenv("PANELWEFT_PROGRAM_DIR").constData());
    }
    void cleanupTestCase()
    {
        rt_loader_reset();
        rt_globals_free();
    }

    // A two-byte code carries its first byte in the low half, so 0xA1B0 is the character B0 A1.
    // The offset is ((first - first row) * 94 + second - 0xA1) * glyph size, and for ASCII (code -
    // 32) * glyph size.
    void glyphOffset_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<int>("code");
        QTest::addColumn<long>("offset");
        QTest::addColumn<int>("length");
        QTest::newRow("space") << QByteArray("ASC8x16.bin") << 32 << 0L << 16;
        // 65 - 32 = 33 glyphs come before the letter A, each 12 rows of one byte.
        QTest::newRow("A 6x12") << QByteArray("ASC6x12.bin") << 65 << 33L * 12 << 12;
        QTest::newRow("tilde 24x48") << QByteArray("ASC24x48.bin") << 126 << 94L * 144 << 144;
        // The 24-pixel font starts at row B0, so this is its glyph 0; the 16-pixel font below
        // starts at row A1, which puts the same character 15 rows in.
        QTest::newRow("B0A1 in 24") << QByteArray("HZ24x24.bin") << 0xA1B0 << 0L << 72;
        QTest::newRow("B0A1 in 16: row 15")
            << QByteArray("HZ16x16.bin") << 0xA1B0 << 15L * 94 * 32 << 32;
        QTest::newRow("A1A1 in 12") << QByteArray("HZ12x12.bin") << 0xA1A1 << 0L << 24;
        // F7 - B0 = 71 rows and FE - A1 = 93 glyphs come before it, each 48 * 48 / 8 = 288 bytes.
        QTest::newRow("last F7FE in 48")
            << QByteArray("HZ48x48.bin") << 0xFEF7 << (71L * 94 + 93) * 288 << 288;
        QTest::newRow("first four letters decide") << QByteArray("HZ16.any") << 0xA1A1 << 0L << 32;
        // codes without a glyph in the file
        QTest::newRow("control code") << QByteArray("ASC8x16.bin") << 10 << -1L << 0;
        QTest::newRow("DEL") << QByteArray("ASC8x16.bin") << 127 << -1L << 0;
        QTest::newRow("single high byte") << QByteArray("ASC8x16.bin") << 0x90 << -1L << 0;
        // Row A1 lies before B0, the first row of this font, and would give a negative index if it
        // were not refused.
        QTest::newRow("symbol row in 24") << QByteArray("HZ24x24.bin") << 0xA1A1 << -1L << 0;
        QTest::newRow("row beyond F7") << QByteArray("HZ16x16.bin") << 0xA1F8 << -1L << 0;
        QTest::newRow("second byte low") << QByteArray("HZ16x16.bin") << 0xA0B0 << -1L << 0;
        QTest::newRow("second byte FF") << QByteArray("HZ16x16.bin") << 0xFFB0 << -1L << 0;
        QTest::newRow("ASCII in a Chinese font") << QByteArray("HZ16x16.bin") << 65 << -1L << 0;
        QTest::newRow("unknown font") << QByteArray("XY.bin") << 65 << -1L << 0;
    }
    void glyphOffset()
    {
        QFETCH(QByteArray, font);
        QFETCH(int, code);
        QFETCH(long, offset);
        QFETCH(int, length);
        // Starts at -1 so that the refused codes pass only if GlyphOffset itself sets the length
        // to 0.
        int len = -1;
        QCOMPARE(GlyphOffset(font.constData(), uint16_t(code), &len), offset);
        QCOMPARE(len, length);
    }

    // The generated file holds Unifont's own glyphs at 16 pixels.
    void glyphFileFromUnifont_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<int>("code");
        QTest::addColumn<uint>("codePoint");
        QTest::newRow("digit one") << QByteArray("ASC8x16.bin") << int('1') << 0x31u;
        QTest::newRow("letter g") << QByteArray("ASC8x16.bin") << int('g') << 0x67u;
        QTest::newRow("ah") << QByteArray("HZ16x16.bin") << 0xA1B0 << 0x554Au;
        QTest::newRow("one") << QByteArray("HZ16x16.bin") << 0xBBD2 << 0x4E00u;
    }
    void glyphFileFromUnifont()
    {
        QFETCH(QByteArray, font);
        QFETCH(int, code);
        QFETCH(uint, codePoint);
        uint8_t glyph[64];
        QVERIFY(rt_glyph_source(font.constData(), uint16_t(code), glyph, sizeof glyph));
        const QByteArray want = unifontGlyph(codePoint);
        QVERIFY(!want.isEmpty());
        // Unifont sets the length compared, 16 bytes for a narrow glyph and 32 for a wide one;
        // both fit the 64-byte buffer.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(glyph), want.size()), want);
    }

    void glyphOutsideTheFileIsRefused()
    {
        uint8_t out[32];
        // Offset 267616 would be glyph 8363 of 32 bytes, while rows A1 to F7 hold 87 * 94 = 8178.
        QCOMPARE(LookupGlyph("HZ16x16.bin", 267616, 32, out), 0);
        QCOMPARE(LookupGlyph("HZ16x16.bin", -32, 32, out), 0);
        QCOMPARE(rt_glyph_source("HZ16x16.bin", 0xA1B0, out, 16), 0); // buffer too small
    }

    // The result has the first byte in the high half, 0xB0A1, the reverse of the 0xA1B0 that the
    // glyph functions take. 0 means that GB2312 has no such character.
    void unicodeToGb2312_data()
    {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<uint>("gb");
        QTest::newRow("ah") << 0x554Au << 0xB0A1u;
        QTest::newRow("one") << 0x4E00u << 0xD2BBu;
        QTest::newRow("ideographic space") << 0x3000u << 0xA1A1u;
        QTest::newRow("not in GB2312") << 0x00C0u << 0u;
        QTest::newRow("beyond the table") << 0xFFFFu << 0u;
    }
    void unicodeToGb2312()
    {
        QFETCH(uint, codePoint);
        QFETCH(uint, gb);
        QCOMPARE(Gb2312TableSize, 7446);
        // The function takes the first and the last index to search, both inclusive, hence 7446 -
        // 1 = 7445.
        QCOMPARE(uint(UnicodeToGb2312(0, uint16_t(codePoint), Gb2312TableSize - 1)), gb);
    }

    // Compares bytes and not characters, so texts saved in another encoding, such as UTF-8, fail
    // here.
    void textsAreGb2312()
    {
        QCOMPARE(QByteArray(RT_TXT_DOWNLOAD_AGAIN).toHex(), QByteArray("c7ebd6d8d0c2cfc2d4d8"));
        QCOMPARE(QByteArray(RT_TXT_NO_PROJECT).left(4).toHex(), QByteArray("c3bbd3d0"));
    }

    // The length is cut to a limit that depends on port and family, and a period below 12 is
    // raised to 12. Family 30 shows why the ports are tested apart: a length of 40 stays 40 on
    // port 1 and becomes 32 on port 2.
    void portLimits_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("wantLength");
        QTest::addColumn<int>("wantPeriod");
        QTest::newRow("port 1 family 2") << 1 << 2 << 0 << 40 << 20 << 16 << 20;
        QTest::newRow("port 1 family 3") << 1 << 3 << 0 << 40 << 20 << 27 << 20;
        QTest::newRow("port 1 swapped family") << 1 << 18 << 0 << 40 << 20 << 32 << 20;
        QTest::newRow("port 1 family 29 model 2") << 1 << 29 << 2 << 40 << 20 << 40 << 20;
        QTest::newRow("port 1 family 30 keeps") << 1 << 30 << 0 << 40 << 5 << 40 << 12;
        QTest::newRow("port 2 family 30") << 2 << 30 << 0 << 40 << 11 << 32 << 12;
        QTest::newRow("port 2 family 7") << 2 << 7 << 0 << 40 << 30 << 27 << 30;
        QTest::newRow("port 2 family 2") << 2 << 2 << 0 << 20 << 30 << 16 << 30;
    }
    void portLimits()
    {
        QFETCH(int, port);
        QFETCH(int, family);
        QFETCH(int, model);
        QFETCH(int, length);
        QFETCH(int, period);
        QFETCH(int, wantLength);
        QFETCH(int, wantPeriod);
        // The clamp functions take no argument and work on the global settings, so the values go
        // straight into the block of the port under test: family at 10, model at 11, length at 4,
        // period at 7.
        uint8_t* p = port == 1 ? PortSettings1 : PortSettings2;
        p[10] = uint8_t(family);
        p[11] = uint8_t(model);
        p[4] = uint8_t(length);
        p[7] = uint8_t(period);
        port == 1 ? ClampPortLimits1() : ClampPortLimits2();
        QCOMPARE(int(p[4]), wantLength);
        QCOMPARE(int(p[7]), wantPeriod);
    }

    // The two counts are treated differently when out of range: too many curves are cut to 4,
    // while too many transmissions drop to 0.
    void curveCounts_data()
    {
        QTest::addColumn<int>("curves");
        QTest::addColumn<int>("transmissions");
        QTest::addColumn<int>("wantCurves");
        QTest::addColumn<int>("wantTransmissions");
        QTest::newRow("nine curves read as four") << 9 << 2 << 4 << 2;
        QTest::newRow("eleven transmissions: none") << 1 << 11 << 1 << 0;
        QTest::newRow("ten transmissions") << 0 << 10 << 0 << 10;
    }
    void curveCounts()
    {
        QFETCH(int, curves);
        QFETCH(int, transmissions);
        QFETCH(int, wantCurves);
        QFETCH(int, wantTransmissions);
        // The curve count is byte 0 with its records from byte 1, the transmission count byte 500
        // with 120-byte records from 501. There is room for ten transmissions, so a count of
        // eleven would read past the end.
        QByteArray curve(501 + 10 * 120, '\0');
        curve[0] = char(curves);
        curve[1 + 3] = 7; // first record's screen number
        curve[500] = char(transmissions);
        curve[501 + 3] = 1;
        writeCompile("Curve.dat", curve);
        LoadCurves();
        QCOMPARE(int(CurveCount), wantCurves);
        QCOMPARE(int(TransmissionCount), wantTransmissions);
        if (wantCurves)
            QCOMPARE(int(CurveTable[0][3]), 7);
        if (wantTransmissions)
            QCOMPARE(int(TransmissionRecords[0][3]), 1);
    }

    // The word holds the number of languages in its high half and the selected one, counted from
    // 0, in its low half: 0x30001 is the second of three. More than ten languages resets both, so
    // 0xB0002 becomes 0x10000, one language with the first selected.
    void systemBlock_data()
    {
        QTest::addColumn<uint>("languageWord");
        QTest::addColumn<uint>("want");
        QTest::newRow("three languages, second") << 0x30001u << 0x30001u;
        QTest::newRow("ten languages") << 0xA0000u << 0xA0000u;
        QTest::newRow("eleven languages: one") << 0xB0002u << 0x10000u;
    }
    void systemBlock()
    {
        QFETCH(uint, languageWord);
        QFETCH(uint, want);
        QByteArray sys(4998, '\0');
        uint8_t* s = reinterpret_cast<uint8_t*>(sys.data());
        s[1] = 1;
        s[0x854 + 1] = 3;
        rt_set_u32(s, 0x87C, languageWord);
        rt_set_u32(s, 0x44 + 4 * 7, 8888);
        rt_set_u32(s, 0x2F0 + 16, 0xFFFFFFFF); // run-time field of a status read item
        writeCompile("SysPara.dat", sys);
        QCOMPARE(int(LoadSystemParameters()), 1);
        QCOMPARE(uint(LanguageSelect), want);
        QCOMPARE(UserPasswords[7], 8888);
        QCOMPARE(int(StatusReadItems[16]), 0);
        QCOMPARE(int(PortSettings1[1]), 3);
        // and back into the block
        UserPasswords[0] = 1234;
        // Passwords live in a global array of their own, so a change reaches the block through
        // this call. It has to land in SystemBlock and in BlockBuffer alike, at 0x44 for the first
        // password.
        UpdateSystemBlock();
        QCOMPARE(rt_i32(SystemBlock, 0x44), 1234);
        QCOMPARE(rt_i32(BlockBuffer, 0x44), 1234);
    }

    // Only an erased system block falls back to the spare copy (on this build
    // the start of the control pictures, which can hold bytes that look like
    // settings); a port 1 set to 1200 baud, 7 data bits, no parity and one
    // stop bit is a word of 0 in a block that is not erased.
    void spareSystemBlock_data()
    {
        QTest::addColumn<QByteArray>("system");
        // Also tells which source was used: the written block says 0, and the picture bytes that
        // stand in for the spare copy say 1.
        QTest::addColumn<int>("orientation");
        QByteArray set(4998, '\0');
        set[1] = 0; // landscape, four screens, port 1 at 1200 7N1
        set[0x14] = 4;
        QTest::newRow("port word 0 in a written block") << set << 0;
        QTest::newRow("erased to 0x00") << QByteArray(4998, '\0') << 1;
        QTest::newRow("erased to 0xFF") << QByteArray(4998, '\xFF') << 1;
        QTest::newRow("no system file") << QByteArray() << 1;
    }
    void spareSystemBlock()
    {
        QFETCH(QByteArray, system);
        QFETCH(int, orientation);
        // Clears what an earlier row or systemBlock loaded, so that the checks below see this load
        // alone.
        memset(SystemBlock, 0, RT_SYSTEM_BLOCK_SIZE);
        // The folder outlives each row, and the row without a system file would otherwise find the
        // previous row's.
        QFile::remove(m_work.path() + "/compile/SysPara.dat");
        if (!system.isEmpty())
            writeCompile("SysPara.dat", system);
        // picture bytes that read as a portrait block with plausible settings
        QByteArray pictures(8192, '\x11');
        pictures[1] = 1;
        pictures[0x854] = 0;
        pictures[0x855] = 3;
        pictures[0x856] = 0;
        pictures[0x857] = 1;
        writeCompile("ControlPixel.dat", pictures);
        QCOMPARE(int(LoadSystemParameters()), orientation);
        if (orientation == 0) {
            QCOMPARE(int(system_parameter[0x14]), 4);
            QCOMPARE(rt_u32(PortSettings1, 0), 0u);
        }
        // Takes the made-up picture file out of the shared folder again, so that it cannot serve
        // as a spare copy for another test.
        QFile::remove(m_work.path() + "/compile/ControlPixel.dat");
    }
};

QTEST_GUILESS_MAIN(TestLoader)
#include "tst_loader.moc"
