// One address language from the designer to the line: every area of every
// driver of the shipped catalogue gets, from its address library, a letter
// that the panel's reply distribution counts in the area's class, and each of
// our Modbus libraries asks for each letter of its catalogue with the
// function code of that area.
#include "addrlib_api.h"
#include "cataloguegrammar.h"

#include <rt_link.h>
#include <rt_plcdll.h>

#include <QDir>
#include <QDirIterator>
#include <QLibrary>
#include <QtTest>

#include <cstring>

namespace {

uint8_t g_frames[RT_FRAME_AREA], g_link[RT_PORTLINK_SIZE], g_reply[RT_FRAME_AREA];
uint8_t g_bits[RT_AREA_BITS];
uint16_t g_words[RT_AREA_WORDS], g_rwi[RT_AREA_RWI];
uint8_t g_recipe[16];

void areas(
    uint8_t** f, uint8_t** l, uint8_t** r, uint8_t** rec, uint8_t** b, uint16_t** w, uint16_t** z)
{
    *f = g_frames;
    *l = g_link;
    *r = g_reply;
    *rec = g_recipe;
    *b = g_bits;
    *w = g_words;
    *z = g_rwi;
}

QString programDir()
{
    return QString::fromLocal8Bit(qgetenv("PANELWEFT_PROGRAM_DIR"));
}

AddrTextRec areaRec(const QByteArray& name)
{
    AddrTextRec rec {};
    std::strncpy(rec.areaName, name.constData(), sizeof rec.areaName - 1);
    return rec;
}

// The function code of the frame the library encoded for the request, or -1
// when it encoded none.
int functionOf(DllFunType fun, bool ascii, uint8_t letter, uint8_t kind)
{
    std::memset(g_link, 0, sizeof g_link);
    g_link[PL_AREA] = letter;
    g_link[PL_STATION] = 1;
    const int32_t address = 17;
    std::memcpy(g_link + PL_ADDRESS, &address, 4);
    g_link[PL_COUNT] = 1;
    g_link[PL_KIND] = kind;
    fun(areas);
    if (pl_u16(g_link, PL_REPLY_LEN) == 0)
        return -1;
    const uint8_t* frame = g_frames + pl_u16(g_link, PL_FRAME_OFF);
    if (!ascii)
        return frame[1];
    return QByteArray(reinterpret_cast<const char*>(frame) + 3, 2).toInt(nullptr, 16);
}

} // namespace

class TestAreaLetters : public QObject
{
    Q_OBJECT

    QLibrary m_addrlib, m_common;
    GetConVertNameFromRegFn m_libLetter = nullptr, m_commonLetter = nullptr;

    // The letter the designer compiles for an area: the address library for
    // the maker it serves, the catalogue's library for every other.
    char letterOf(const QString& maker, const QString& model, const QByteArray& area)
    {
        const PlcAddrKey key { maker.toStdString(), model.toStdString(), "" };
        auto letter = maker == QLatin1String("ZOVAV") ? m_libLetter : m_commonLetter;
        char out = 0;
        return letter(key, areaRec(area), &out) ? out : 0;
    }

private slots:
    void initTestCase()
    {
        m_addrlib.setFileName(QDir(programDir()).filePath(kAddrLibFile));
        m_common.setFileName(QDir(programDir()).filePath(kCommonAddrLibFile));
        QVERIFY2(m_addrlib.load(), qPrintable(m_addrlib.errorString()));
        QVERIFY2(m_common.load(), qPrintable(m_common.errorString()));
        m_libLetter
            = reinterpret_cast<GetConVertNameFromRegFn>(m_addrlib.resolve("getConVertNameFromReg"));
        m_commonLetter
            = reinterpret_cast<GetConVertNameFromRegFn>(m_common.resolve("getConVertNameFromReg"));
        QVERIFY(m_libLetter && m_commonLetter);
    }

    void everyAreaGetsALetterOfItsClass_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("file");
        const QDir root(QDir(programDir()).filePath("Link/serial"));
        QDirIterator it(root.path(), { "*.ini" }, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext()) {
            const QString file = it.next();
            if (QFileInfo(file).dir() != root) // not the maker list beside the folders
                files << file;
        }
        files.sort();
        QVERIFY(files.size() > 90);
        for (const QString& file : files) {
            const QFileInfo info(file);
            const QString maker = info.dir().dirName();
            const QString model = info.fileName().section('.', 0, 0);
            QTest::newRow(qPrintable(maker + "/" + model)) << maker << model << file;
        }
    }

    void everyAreaGetsALetterOfItsClass()
    {
        QFETCH(QString, maker);
        QFETCH(QString, model);
        QFETCH(QString, file);
        DriverAddrLists lists;
        QVERIFY(readDriverAddrLists(file, &lists));
        for (const QString& area : lists.all) {
            if (area.isEmpty())
                continue;
            const char letter = letterOf(maker, model, area.toUtf8());
            const int kind = lists.bits.contains(area) ? 1 : 2;
            QVERIFY2(AreaKind(uint8_t(letter)) == kind,
                qPrintable(
                    QStringLiteral("%1 got '%2'").arg(area).arg(QChar(letter ? letter : '?'))));
        }
    }

    void modbusLibrariesReadEachLetterWithItsFunction_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QByteArray>("area");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("write"); // -1: the area takes no writes
        struct Row
        {
            const char* area;
            int read, write;
        };
        const Row rows[] = {
            { "0X", 1, 5 }, { "1X", 2, -1 }, { "3X", 4, -1 }, { "4X", 3, 6 },
            { "4X_Bit", 3, 3 }, // the register is read, then written back
        };
        for (const char* lib : { "Modbus_RTU", "Modbus_ASCII", "Modbus_Rect" })
            for (const Row& r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(lib, r.area)))
                    << lib << QByteArray(r.area) << r.read << r.write;
    }

    void modbusLibrariesReadEachLetterWithItsFunction()
    {
        QFETCH(QString, library);
        QFETCH(QByteArray, area);
        QLibrary lib(QDir(programDir()).filePath("PlcDll/" + library + ".so"));
        QVERIFY2(lib.load(), qPrintable(lib.errorString()));
        auto fun = reinterpret_cast<DllFunType>(lib.resolve("DllFun"));
        QVERIFY(fun);
        const bool ascii = library.contains("ASCII");
        // every catalogue that these libraries serve names its areas alike
        const QStringList catalogues { "MODBUS/Modbus_RTU", "MODBUS/Modbus_ASCII",
            "Modbus_WuLian/Modbus_RTU", "VEICHI/VC_Series" };
        for (const QString& catalogue : catalogues) {
            const char letter
                = letterOf(catalogue.section('/', 0, 0), catalogue.section('/', 1), area);
            QVERIFY2(letter, qPrintable(catalogue));
            QTEST(functionOf(fun, ascii, uint8_t(letter), RK_READ), "read");
            QTEST(functionOf(fun, ascii, uint8_t(letter), RK_WRITE), "write");
        }
    }
};

QTEST_GUILESS_MAIN(TestAreaLetters)
#include "tst_arealetters.moc"
