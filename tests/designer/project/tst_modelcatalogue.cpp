// The panel model catalogue and the panel model information: reading the
// two XML model files, and the shipped files themselves.
#include "base/apppaths.h"
#include "project/panelmodelinfo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Opening with WriteOnly empties an existing file first, so a second call for the same path
// replaces the text as a whole. The file is closed when `f` goes out of scope, so the text is on
// disk before the catalogue is asked to read it.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Builds one Model element from raw text: model("A", "S7", "7") gives a model A with series S7 and
// inch value 7. `extra` is put in unescaped, so it must be well-formed XML of its own or the whole
// file no longer parses.
QByteArray model(
    const char* name, const char* series, const char* inch, const QByteArray& extra = {})
{
    return QByteArray("<Model name=\"") + name + "\"><Seris>" + series + "</Seris><Inch>" + inch
        + "</Inch>" + extra + "</Model>";
}

} // namespace

class TestModelCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sizesSortedSeriesInFileOrder();
    void reloadAppendsAndReplaces();
    void missingFileTriedAgain();
    void flags_data();
    void flags();
    void textOperations_data();
    void textOperations();
    void infoConversions();
    void infoForUnknownModel();
    void malformedKeepsEarlierEntries();

    void shippedCatalogue();
    void shippedSimulationNamesMatchRuntimeBuilds();
    void startPicturesShowTheNameWhole_data();
    void startPicturesShowTheNameWhole();

private:
    QTemporaryDir m_dir;
};

void TestModelCatalogue::init()
{
    // The folder override and the loaded catalogue belong to the provider, not to this test
    // object, so both outlive a test function. Without the reset, models() would go on giving the
    // entries an earlier test had loaded.
    ZUDModelProvide::setFolderOverride(m_dir.path());
    ZUDModelProvide::resetForTest();
    // m_dir is one folder for the whole run, so the files of the previous test must go. A file
    // that is not there makes remove() return false, which does not matter here.
    QFile::remove(m_dir.filePath("HMImodel.dat"));
    QFile::remove(m_dir.filePath("HMImodelInfo.dat"));
}

void TestModelCatalogue::cleanup()
{
    ZUDModelProvide::setFolderOverride(QString());
    ZUDModelProvide::resetForTest();
}

// Sizes are ordered by their number: as text, "10.2 inch" would stand before "4.3 inch". The two
// records for C share one size, so four records give three sizes, while the series S10 stays
// listed although the later C has replaced the one model that named it.
void TestModelCatalogue::sizesSortedSeriesInFileOrder()
{
    writeFile(m_dir.filePath("HMImodel.dat"),
        "<HMIModel>" + model("A", "S7", "7") + model("B", "S4", "4.3") + model("C", "S10", "10.2")
            + model("C", "Sx", "10.2") + "</HMIModel>");
    ZUDModelProvide* p = ZUDModelProvide::models();
    QCOMPARE(p->sizeList(), QStringList({ "4.3 inch", "7.0 inch", "10.2 inch" }));
    QCOMPARE(p->seriesList(), QStringList({ "S7", "S4", "S10", "Sx" }));
    QCOMPARE(p->modelMap().value("C").Seris, QString("Sx")); // the later namesake wins
    QCOMPARE(p->modelMap().keys(), QStringList({ "A", "B", "C" }));
}

void TestModelCatalogue::reloadAppendsAndReplaces()
{
    writeFile(m_dir.filePath("HMImodel.dat"),
        "<HMIModel>" + model("A", "S", "7") + model("C", "S", "10.2") + "</HMIModel>");
    ZUDModelProvide* p = ZUDModelProvide::models();
    writeFile(m_dir.filePath("HMImodel.dat"), "<HMIModel>" + model("D", "T", "5") + "</HMIModel>");
    ZUDModelProvide::models(); // loaded once: not read again
    QVERIFY(!p->modelMap().contains("D"));
    ZUDModelProvide::reloadModels();
    QVERIFY(p->modelMap().contains("D"));
    QVERIFY(p->modelMap().contains("A")); // a reload removes nothing
    // 5.0 would come first if 5.0, 7.0 and 10.2 were sorted; finding it last shows that a reload
    // adds to the end.
    QCOMPARE(p->sizeList().last(), QString("5.0 inch")); // appended, not sorted
}

// A load that found no file does not count as loaded: the second models() call reads the file that
// has appeared since. After a load that succeeded, models() keeps what it has, as
// reloadAppendsAndReplaces() shows.
void TestModelCatalogue::missingFileTriedAgain()
{
    ZUDModelProvide* p = ZUDModelProvide::models();
    QVERIFY(p->modelMap().isEmpty());
    QVERIFY(p->sizeList().isEmpty());
    writeFile(m_dir.filePath("HMImodel.dat"), "<HMIModel>" + model("A", "S", "7") + "</HMIModel>");
    QVERIFY(ZUDModelProvide::models()->modelMap().contains("A"));
}

// A flag is set by the word true in any mix of capitals. Blanks are not trimmed, so " true" counts
// as not set, unlike the numbers in infoConversions(), where a leading blank does no harm.
void TestModelCatalogue::flags_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("set");
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("TRUE") << QByteArray("TRUE") << true;
    QTest::newRow("True") << QByteArray("True") << true;
    QTest::newRow("leading blank") << QByteArray(" true") << false;
    QTest::newRow("yes") << QByteArray("yes") << false;
}

void TestModelCatalogue::flags()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, set);
    writeFile(m_dir.filePath("HMImodel.dat"),
        "<HMIModel>" + model("A", "S", "7", "<COM2>" + text + "</COM2>") + "</HMIModel>");
    writeFile(m_dir.filePath("HMImodelInfo.dat"),
        "<HMIModel><Model name=\"A\"><bgb2312>" + text + "</bgb2312></Model></HMIModel>");
    QCOMPARE(ZUDModelProvide::models()->modelMap().value("A").COM2, set);
    QCOMPARE(ZUDModelProvide::modelInfos().value("A").bgb2312, set);
}

// Each row gives the ports in `extra` and the texts expected from them. An absent port is left out
// together with its slash, so COM1 and COM3 give "COM1/COM3", and no port at all gives an empty
// text.
void TestModelCatalogue::textOperations_data()
{
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QString>("inch");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("com");
    QTest::addColumn<QString>("can");
    QTest::addColumn<QString>("usb");
    QTest::newRow("all ports") << QByteArray(
        "<Colors>65536</Colors><COM1>true</COM1><COM2>true</COM2>"
        "<COM3>true</COM3><CAN1>true</CAN1><CAN2>true</CAN2>"
        "<USB>true</USB>") << "7"
                               << "7.0 inch"
                               << "65536 Colors 7 TFT LCD"
                               << "COM1/COM2/COM3"
                               << "CAN1/CAN2"
                               << "USB device";
    // Without a Colors element the number is empty but the rest of the text stays, hence the
    // leading blank. The display text takes the inch value as written, while the size text gives
    // it one decimal: 7 becomes "7.0 inch".
    QTest::newRow("com1 and com3") << QByteArray("<COM1>true</COM1><COM3>true</COM3>") << "4.3"
                                   << "4.3 inch"
                                   << " Colors 4.3 TFT LCD"
                                   << "COM1/COM3"
                                   << ""
                                   << "";
    QTest::newRow("only com2") << QByteArray("<COM2>true</COM2><Pixels></Pixels>") << "10.2"
                               << "10.2 inch"
                               << " Colors 10.2 TFT LCD"
                               << "COM2"
                               << ""
                               << "";
}

void TestModelCatalogue::textOperations()
{
    QFETCH(QByteArray, extra);
    QFETCH(QString, inch);
    writeFile(m_dir.filePath("HMImodel.dat"),
        "<HMIModel>" + model("A", "S", inch.toLatin1(), extra) + "</HMIModel>");
    const PanelModel m = ZUDModelProvide::models()->modelMap().value("A");
    QTEST(m.sizeText(), "size");
    QTEST(m.displayText(), "display");
    QTEST(m.comPortsText(), "com");
    QTEST(m.canPortsText(), "can");
    QTEST(m.usbText(), "usb");
    QVERIFY(m.pixelsText().isEmpty());
}

// The second record for A holds nothing but maxControl. It replaces the first as a whole and is
// not merged with it, so UploadSize drops from 0x1000 back to 0.
void TestModelCatalogue::infoConversions()
{
    writeFile(m_dir.filePath("HMImodelInfo.dat"),
        "<HMIModel><Model name=\"A\"><UploadSize>1000</UploadSize><maxScreen> 150</maxScreen>"
        "<AsciiSize>8,16</AsciiSize><macroEntry>FFFFFFF0</macroEntry><Device>x1</Device>"
        "<offlineExe>Simulation_800x480</offlineExe></Model>"
        "<Model name=\"A\"><maxControl>300</maxControl></Model>"
        "<Model><maxControl>1</maxControl></Model></HMIModel>");
    const QMap<QString, PanelModelInfo>& infos = ZUDModelProvide::modelInfos();
    const PanelModelInfo a = infos.value("A");
    QCOMPARE(a.maxControl, 300); // the second record replaces the first
    QCOMPARE(a.UploadSize, 0);
    QVERIFY(infos.contains(QString())); // a model without a name
    QVERIFY(ZUDModelProvide::loadModelInfos());
    writeFile(m_dir.filePath("HMImodelInfo.dat"),
        "<HMIModel><Model name=\"B\"><UploadSize>1000</UploadSize><maxScreen> 150</maxScreen>"
        "<AsciiSize>8,16</AsciiSize><macroEntry>FFFFFFF0</macroEntry><Device>x1</Device>"
        "</Model></HMIModel>");
    // This call must give B from the file just written, with no reload in between; models(), by
    // contrast, keeps the catalogue it has loaded.
    const PanelModelInfo b = ZUDModelProvide::modelInfos().value("B");
    QCOMPARE(b.UploadSize, 4096); // hexadecimal
    QCOMPARE(b.maxScreen, 150); // blanks around a number are ignored
    QCOMPARE(b.AsciiSize, QSize(8, 16));
    QCOMPARE(b.macroEntry, 0xFFFFFFF0u);
    QCOMPARE(b.Device, 0); // not a number
    // HexSize is absent from the record: a missing size stays at QSize's invalid -1 x -1, where a
    // missing or unreadable number becomes 0.
    QCOMPARE(b.HexSize, QSize(-1, -1));
}

// A name without a record is no error: QMap::value() gives a default record, with zero limits,
// invalid sizes and empty program names. Code that asks for a model must be ready for these
// values.
void TestModelCatalogue::infoForUnknownModel()
{
    const PanelModelInfo none = ZUDModelProvide::modelInfos().value("pw-070w");
    QCOMPARE(none.maxScreen, 0);
    QCOMPARE(none.maxControl, 0);
    QCOMPARE(none.AsciiSize, QSize(-1, -1));
    QVERIFY(none.offlineExe.isEmpty());
    QVERIFY(none.onlineExe.isEmpty());
}

// The text breaks off inside B. initModels() reports the failure, yet A, which was complete before
// the break, stays in the catalogue, so false does not mean that the catalogue is empty.
void TestModelCatalogue::malformedKeepsEarlierEntries()
{
    writeFile(m_dir.filePath("HMImodel.dat"),
        "<HMIModel>" + model("A", "S", "7") + "<Model name=\"B\"><Seris>T</Seris>");
    QVERIFY(!ZUDModelProvide::initModels());
    QVERIFY(ZUDModelProvide::models()->modelMap().contains("A"));
}

void TestModelCatalogue::shippedCatalogue()
{
    ZUDModelProvide::setFolderOverride(QString());
    ZUDModelProvide::resetForTest();
    ZUDModelProvide* p = ZUDModelProvide::models();
    QCOMPARE(p->modelMap().size(), 8);
    QCOMPARE(p->sizeList(),
        QStringList({ "3.5 inch", "4.0 inch", "4.3 inch", "7.0 inch", "8.0 inch", "10.1 inch" }));
    const QMap<QString, PanelModelInfo>& infos = ZUDModelProvide::modelInfos();
    for (auto it = p->modelMap().cbegin(); it != p->modelMap().cend(); ++it) {
        const PanelModel& m = it.value();
        QVERIFY2(m.pixelsText().contains('*'), qPrintable(it.key()));
        QVERIFY2(!m.comPortsText().isEmpty(), qPrintable(it.key()));
        QVERIFY2(infos.contains(it.key()), qPrintable(it.key()));
        const PanelModelInfo i = infos.value(it.key());
        // Every limit the compiler, transfer and macro build read is set.
        QVERIFY(i.maxScreen > 0 && i.maxControl > 0 && i.UploadSize > 0 && i.Pagenocolect > 0
            && i.Pagecolect > 0 && i.controlFileSize > 0 && i.controlParaFileSize > 0
            && i.screenFileSize > 0 && i.macrofileSize > 0 && i.collectMen > 0 && i.LogoSize > 0
            && i.addrRange > 0 && i.Device > 0);
        QVERIFY(i.USB >= 0 && i.USB <= 2);
        QVERIFY(!i.HzFile.isEmpty() && !i.fbottomFile.isEmpty() && !i.macroLB.isEmpty()
            && !i.macroLW.isEmpty() && !i.macroRWI.isEmpty() && !i.script.isEmpty());
        QVERIFY(QFile::exists(AppPaths::programFile("extern_En/" + i.startScreen)));
        QVERIFY(QFile::exists(AppPaths::programFile("extern/" + i.startScreen)));
        // A custom keyboard is fitted to these widths (screen across, then
        // upright): each is a keyboard's width on this panel, not a font size.
        const QStringList pixels = m.pixelsText().split('*');
        // The larger number is taken as the width whichever comes first, so an upright panel of
        // 480*800 is measured like one of 800*480. For both, a keyboard must be 400 to 800 wide
        // and 240 to 480 high.
        const int across = qMax(pixels.value(0).toInt(), pixels.value(1).toInt());
        const int upright = qMin(pixels.value(0).toInt(), pixels.value(1).toInt());
        for (const QSize& k : { i.NumberSize, i.HexSize, i.AsciiSize, i.AsciiSSize }) {
            QVERIFY2(k.width() >= across / 2 && k.width() <= across, qPrintable(it.key()));
            QVERIFY2(k.height() >= upright / 2 && k.height() <= upright, qPrintable(it.key()));
        }
    }
}

void TestModelCatalogue::shippedSimulationNamesMatchRuntimeBuilds()
{
    ZUDModelProvide::setFolderOverride(QString());
    ZUDModelProvide::resetForTest();
    // The simulation programs that the build staged, by size.
    auto staged = [](const QString& folder) {
        // Cuts the prefix, so Simulation_800x480 is listed as 800x480. The filter passes
        // executable files alone, so a data file staged beside the programs is not counted.
        QStringList sizes;
        const QString prefix = QStringLiteral("Simulation_");
        const QDir dir(AppPaths::programFile(folder));
        const QStringList names = dir.entryList({ prefix + "*" }, QDir::Files | QDir::Executable);
        for (const QString& name : names)
            sizes.append(name.mid(prefix.size()));
        sizes.sort();
        return sizes;
    };
    const QStringList offlineBuilt = staged("offlineSimulation");
    const QStringList onlineBuilt = staged("onlineSimulation");
    QVERIFY2(!offlineBuilt.isEmpty(), "no simulation program is staged");
    QStringList offline, online;
    const QMap<QString, PanelModel>& models = ZUDModelProvide::models()->modelMap();
    const QMap<QString, PanelModelInfo>& infos = ZUDModelProvide::modelInfos();
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        const PanelModelInfo info = infos.value(it.key());
        const QString size = QString(it.value().pixelsText()).replace('*', 'x');
        QCOMPARE(info.offlineExe, "Simulation_" + size);
        offline.append(size);
        // An empty onlineExe marks a model without an online simulation; its size is then left out
        // of the list expected in the online folder.
        if (!info.onlineExe.isEmpty()) {
            QCOMPARE(info.onlineExe, "Simulation_" + size);
            online.append(size);
        }
    }
    // The models come in the order of their names, the staged lists in the order of their sizes,
    // so both sides must be sorted as text. Duplicates count: two models of one resolution would
    // need two entries where a folder holds one file.
    offline.sort();
    online.sort();
    QCOMPARE(offline, offlineBuilt);
    QCOMPARE(online, onlineBuilt);
}

QTEST_GUILESS_MAIN(TestModelCatalogue)
#include "tst_modelcatalogue.moc"

void TestModelCatalogue::startPicturesShowTheNameWhole_data()
{
    // QTest calls a data function before init(), so this function chooses the program folder and
    // loads the shipped files itself.
    ZUDModelProvide::setFolderOverride(QString());
    ZUDModelProvide::resetForTest();
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("pixels");
    const QMap<QString, PanelModel>& models = ZUDModelProvide::models()->modelMap();
    const QMap<QString, PanelModelInfo>& infos = ZUDModelProvide::modelInfos();
    QVERIFY(!models.isEmpty());
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        const QStringList pixels = it.value().pixelsText().split('*');
        const QSize size(pixels.value(0).toInt(), pixels.value(1).toInt());
        for (const char* folder : { "extern", "extern_En" }) {
            const QString picture
                = QLatin1String(folder) + u'/' + infos.value(it.key()).startScreen;
            QTest::newRow(qPrintable(it.key() + u' ' + picture)) << picture << size;
        }
    }
}

// The start picture a new project of each model shows, as the program folder
// holds it: as large as the panel's screen, and the product's name, drawn in
// pure white, whole inside it with a margin on every side.
void TestModelCatalogue::startPicturesShowTheNameWhole()
{
    QFETCH(QString, picture);
    QFETCH(QSize, pixels);
    // A picture that cannot be loaded stays null through the conversion and is caught by the next
    // check. RGB32 makes each scan line an array of QRgb, which the cast in the loop below relies
    // on.
    const QImage image
        = QImage(AppPaths::programFile(picture)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!image.isNull(), qPrintable(picture));
    QCOMPARE(image.size(), pixels);
    // Grows to the bounding box of the near-white pixels. A null rectangle joined with a pixel
    // gives that pixel, so the first hit needs no case of its own.
    QRect name;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(line[x]) >= 250 && qGreen(line[x]) >= 250 && qBlue(line[x]) >= 250)
                name |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(name.width() > image.width() / 3, "the name is missing or small");
    // On a picture 800 pixels wide the margin is 20, so the name must lie within columns 20 to
    // 779. contains() accepts a name that touches these edges.
    const int margin = image.width() / 40;
    const QRect inside = image.rect().adjusted(margin, margin, -margin, -margin);
    QVERIFY2(inside.contains(name),
        qPrintable(QStringLiteral("the name spans %1..%2 of %3 pixels")
                       .arg(name.left())
                       .arg(name.right())
                       .arg(image.width())));
}
