// The panel model's memory limits and the start-up pictures.
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/logopictures.h"
#include "compiler/macrofiles.h"
#include "compiler/memorylimits.h"
#include "compiler/picturebook.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Each test builds its own, so no test depends on what another left behind. ctx points at sibling
// members and the message lambda captures this, so the object has to stay where it was
// constructed.
struct Fixture
{
    QTemporaryDir dir;
    // Initialised from dir.path(), so dir has to stay declared above it.
    CompileFolder folder { dir.path() };
    SystemParameters sys;
    ProjectSettings settings;
    CompileContext ctx;
    PictureBook book;
    QStringList messages;

    Fixture()
    {
        folder.ensure();
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.folder = &folder;
        ctx.sceneNames = { "Main", "Second" };
        // The second scene's number differs from its index 1, so a message that says NO7 proves
        // that the scene number is used.
        ctx.sceneNumbers = { "0", "7" };
        PanelModelInfo& m = ctx.model;
        m.maxScreen = 10;
        m.Pagenocolect = 4096;
        m.Pagecolect = 2048;
        m.collectMen = 5000;
        m.UploadSize = 1024;
        // One MiB for each file and four for the pictures keeps these limits out of the way of
        // tests about the small ones above.
        m.controlFileSize = m.screenFileSize = m.controlParaFileSize = 1 << 20;
        m.LogoSize = 1 << 22;
        // Each message is stored as kind, colon, text. A test can then tell the errors, which
        // start with 2, from the upload warning, which starts with 1.
        ctx.message
            = [this](const QString& t, MSG_TYPE k) { messages << QString::number(k) + ":" + t; };
    }
};

QByteArray png(const QColor& colour)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Records the use codes the variable tables ask for; the address is marked
// by its first byte.
struct UseRecorder : CompiledAddressSource
{
    QVector<int> uses;
    QByteArray compile(const AddrInfo& addr, int access, int use) override
    {
        // Packs both arguments into one number: access 4 with use 6 is recorded as 406. This stays
        // readable as long as use is below 100.
        uses.append(access * 100 + use);
        // The filler is neither zero nor a value the tables are expected to write, so a byte the
        // table writer leaves alone can be told from one it sets or clears.
        QByteArray out(36, char(0x11));
        out[0] = char(addr.nCount);
        return out;
    }
};

// Builds a compiled script with one variable per entry of types. Only the first variable can be
// marked as written, through rwOfFirst, and the addresses count from 1.
CompileScript macro(const char* name, QVector<int> types, int rwOfFirst = 0)
{
    CompileScript s;
    s.name = QString::fromLatin1(name);
    s.compiled = true;
    for (int i = 0; i < types.size(); ++i) {
        CompileScript::Variable v;
        v.addr.nCount = i + 1;
        v.dataType = types.at(i);
        v.rwProperty = i == 0 ? rwOfFirst : 0;
        s.variables.append(v);
    }
    return s;
}

} // namespace

class TestLimits : public QObject
{
    Q_OBJECT
private slots:
    void pageMemory()
    {
        Fixture f;
        f.book.pageImageBytes[1] = 4096; // exactly the limit passes
        QVERIFY(MemoryLimits::check(f.ctx, f.book));
        f.book.pageImageBytes[1] = 4097;
        QVERIFY(!MemoryLimits::check(f.ctx, f.book));
        QCOMPARE(f.messages.last(),
            QStringLiteral("2:Compile error: NO7Page: [Second] ,Items more than page memory 4KB, "
                           "the lower part cannot be supported, please delete appropriately, or "
                           "reduce the width and height of the control"));
    }

    void dataCollectionMemory_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("ok");
        // A sample takes 20 bytes besides its items: 10 items of 2 bytes make 40, times 100
        // samples is 4000, within collectMen of 5000. With 4-byte items it is 60 times 100, or
        // 6000.
        QTest::newRow("16-bit: 4000 bytes") << 0 << true;
        QTest::newRow("32-bit: 6000 bytes") << 1 << false;
    }

    void dataCollectionMemory()
    {
        QFETCH(int, type);
        Fixture f;
        DataLogRecord log;
        log.nSampleLen = 10;
        log.nSampleSize = 100;
        // Only one item is described for a sample length of 10. The 6000 bytes come out only when
        // its type counts for all ten; with the other nine at 16 bits the total would be 4200 and
        // pass.
        log.items.resize(1);
        log.items[0].nDataType = type;
        f.sys.dataLogs = { log };
        QTEST(MemoryLimits::check(f.ctx, f.book), "ok");
    }

    void pageCountAndUploadWarning()
    {
        Fixture f;
        // 3000 bytes against an UploadSize of 1024; the message gives whole KB, so 3000 / 1024
        // shows as 2.
        QVERIFY(f.folder.writeFile("upLoad.pkr", QByteArray(3000, 'u'), true));
        QVERIFY(MemoryLimits::check(f.ctx, f.book)); // a warning only
        QVERIFY(f.messages.last().startsWith(
            "1:The upload file is too big! The current configuration size is 2KB"));
        // Two scenes against one page. The oversized upload file is still in the folder, yet the
        // page error has to be the last message.
        f.ctx.model.maxScreen = 1;
        QVERIFY(!MemoryLimits::check(f.ctx, f.book));
        QCOMPARE(f.messages.last(),
            QStringLiteral("2:The model that the maximum support page number is:1"));
    }

    void logoPictures()
    {
        Fixture f;
        f.settings.nScreenWidth = 80;
        f.settings.nScreenHeight = 48;
        f.settings.nStartMode = 2;
        PicLibInfo a, gif, b;
        a.sType = QStringLiteral("png");
        a.data = png(Qt::red);
        // Has no data on purpose: a GIF is passed over before its content matters, whereas the
        // lower-case png above is accepted.
        gif.sType = QStringLiteral("GIF");
        b.sType = QStringLiteral("PNG");
        b.data = png(Qt::blue);
        f.settings.startImages = { a, gif, b };
        QVERIFY(LogoPictures::write(f.ctx));
        QFile file(f.folder.path("LogoPixel.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray d = file.readAll();
        QCOMPARE(qFromLittleEndian<quint32>(d.constData()), 2u); // the GIF is not counted
        // The file opens with a 32-bit count and one 32-bit offset per picture, so two pictures
        // put the first one at 4 + 2 * 4 = 12. The second offset must lie beyond that.
        QCOMPARE(qFromLittleEndian<quint32>(d.constData() + 4), 12u);
        QVERIFY(qFromLittleEndian<quint32>(d.constData() + 8) > 12u);

        // The same three images in mode 1 give a single picture, whose data starts at 4 + 4 = 8.
        f.settings.nStartMode = 1;
        QVERIFY(LogoPictures::write(f.ctx));
        // The handle from the first read is still open at the end of the file, so it has to go
        // back before it can read the new content.
        file.seek(0);
        const QByteArray one = file.readAll();
        QCOMPARE(qFromLittleEndian<quint32>(one.constData()), 1u);
        QCOMPARE(qFromLittleEndian<quint32>(one.constData() + 4), 8u);

        // Ten bytes leave only two after the 8-byte header of a single picture, so the picture
        // cannot fit.
        f.ctx.model.LogoSize = 10;
        QVERIFY(!LogoPictures::write(f.ctx));
        QVERIFY(f.messages.last().startsWith("2:The total memory of the startup screen is  0KB("));
    }

    // The file the panel reads at start: the model's size taken at its
    // byte and refused one below, and never more than the panel reads,
    // whatever a model claims.
    void logoFileAtMostWhatThePanelReads()
    {
        Fixture f;
        f.settings.nStartMode = 1;
        // Noise that does not pack: the file takes about the picture's bytes.
        const auto noise = [&f](int width, int height) {
            f.settings.nScreenWidth = width;
            f.settings.nScreenHeight = height;
            QImage image(width, height, QImage::Format_RGB32);
            // The fixed seed gives the same pixels, and so the same file size, on every run.
            QRandomGenerator random(7);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    image.setPixel(x, y, random.generate());
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            PicLibInfo picture;
            picture.sType = QStringLiteral("PNG");
            picture.data = bytes;
            f.settings.startImages = { picture };
        };
        noise(400, 480);
        // The largest qint32 takes the model's own limit out of play, so the first build shows the
        // natural size of the file.
        f.ctx.model.LogoSize = 0x7FFFFFFF;
        const qint32 size = qint32(LogoPictures::build(f.ctx).size());
        QVERIFY(f.ctx.ok);
        // 400 * 480 * 2 is 384000, so the noise did not shrink below two bytes a pixel. It is also
        // far enough under the panel's 786432 that only the model's limit decides the next builds.
        QVERIFY(size > 400 * 480 * 2);
        f.ctx.model.LogoSize = size;
        QCOMPARE(LogoPictures::build(f.ctx).size(), size);
        QVERIFY(f.ctx.ok);
        f.ctx.model.LogoSize = size - 1;
        QVERIFY(LogoPictures::build(f.ctx).isEmpty());
        QVERIFY(!f.ctx.ok);

        noise(1024, 600); // more than 0xC0000 bytes
        // The refused build above left ok false. Without this reset the last check on ok would
        // pass even if the next build reported nothing.
        f.ctx.ok = true;
        // Twice the capacity is 1572864 bytes, more than the 1024 * 600 * 2 = 1228800 of pixel
        // data. The message must therefore name the panel's 768KB and not the model's figure.
        f.ctx.model.LogoSize = 2 * LogoPictures::kFileCapacity;
        QVERIFY(LogoPictures::build(f.ctx).isEmpty());
        QVERIFY(!f.ctx.ok);
        QVERIFY2(f.messages.last().endsWith("which cannot exceed 768KB(786432Byte)"),
            qPrintable(f.messages.last()));
    }

    void macroRunFile_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("sizes");
        // The message column also selects the outcome: empty means a run file is written, a dash
        // means success without file or message, and other text must appear in the error.
        QTest::addColumn<QString>("message");
        QTest::newRow("two scripts")
            << QStringList { "a", "b_2" } << QList<int> { 100, 2000 } << "";
        // 70000 is above 65535, the most the 16-bit size field of a script can hold.
        QTest::newRow("code beyond 16 bits")
            << QStringList { "a", "big" } << QList<int> { 100, 70000 }
            << "the built code of 70000 bytes";
        // Without a build a script has no code: no run file, no message.
        QTest::newRow("missing code")
            << QStringList { "a", "gone" } << QList<int> { 100, -1 } << "-";
        QTest::newRow("name with a path")
            << QStringList { "../x" } << QList<int> { 10 } << "the name cannot be a file name";
    }

    void macroRunFile()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, sizes);
        QFETCH(QString, message);
        Fixture f;
        f.ctx.model.macrofileSize = 1 << 20;
        f.ctx.scriptNames = names;
        QDir().mkpath(MacroFiles::scriptFolder(f.ctx));
        for (int i = 0; i < names.size(); ++i) {
            // A negative size means that the script gets no .bin file. An unsafe name such as ../x
            // is skipped too, so the test itself never writes outside the script folder.
            if (sizes.at(i) < 0 || !MacroFiles::isSafeScriptName(names.at(i)))
                continue;
            QFile bin(QDir(MacroFiles::scriptFolder(f.ctx)).filePath(names.at(i) + ".bin"));
            QVERIFY(bin.open(QIODevice::WriteOnly));
            bin.write(QByteArray(sizes.at(i), char('A' + i)));
        }
        const bool ok = MacroFiles::writeMacroRunFile(f.ctx);
        QCOMPARE(ok, message.isEmpty() || message == QLatin1String("-"));
        QFile run(f.folder.path("MarcoRun.dat"));
        if (message == QLatin1String("-")) {
            QVERIFY(!run.exists());
            QVERIFY(f.messages.isEmpty());
            return;
        }
        if (!ok) {
            QVERIFY2(f.messages.last().contains(message), qPrintable(f.messages.last()));
            QVERIFY(!run.exists());
            return;
        }
        QVERIFY(run.open(QIODevice::ReadOnly));
        const QByteArray d = run.readAll();
        // A header of 1024 bytes is followed by the code of both scripts, 100 + 2000 bytes,
        // without a gap: the second starts at 1024 + 100 = 1124.
        QCOMPARE(d.size(), 1024 + 2100);
        QCOMPARE(int(d.at(0)), 2);
        QCOMPARE(quint8(d.at(1)), quint8(0xFF));
        // The code sizes stand in script order, two bytes each, from offset 102.
        QCOMPARE(qFromLittleEndian<quint16>(d.constData() + 102), quint16(100));
        QCOMPARE(qFromLittleEndian<quint16>(d.constData() + 104), quint16(2000));
        QCOMPARE(d.at(1024), 'A');
        QCOMPARE(d.at(1124), 'B');
        // Room for the header alone, so the 2100 bytes of code push the file over the limit.
        f.ctx.model.macrofileSize = 1024;
        QVERIFY(!MacroFiles::writeMacroRunFile(f.ctx));
        QVERIFY(f.messages.last().contains("takes up too much space"));
    }

    void noScripts()
    {
        Fixture f;
        // Having no scripts is a success for both writers, but only the run file must be absent;
        // the variable table is checked for a size of 0.
        QVERIFY(MacroFiles::writeMacroRunFile(f.ctx));
        QVERIFY(!QFile::exists(f.folder.path("MarcoRun.dat")));
        QVERIFY(MacroFiles::writeVarTable(f.ctx));
        QCOMPARE(QFileInfo(f.folder.path("MarcoVar.dat")).size(), 0);
        QVERIFY(!MacroFiles::isSafeScriptName("1abc"));
        QVERIFY(!MacroFiles::isSafeScriptName("a b"));
        QVERIFY(MacroFiles::isSafeScriptName("_Init2"));
    }

    void macroVariableTables()
    {
        Fixture f;
        UseRecorder rec;
        f.ctx.addresses = &rec;
        CompileScript library = macro("lib", { 1 });
        library.isMacro = false;
        CompileScript unbuilt = macro("draft", { 1 });
        unbuilt.compiled = false;
        // The order fixes the slots: first is 0, the library 1, the draft 2 and cyclic 3. The two
        // in the middle ask for no addresses, so they add nothing to rec.uses.
        f.ctx.scripts
            = { macro("first", { 3, 0 }, 1), library, unbuilt, macro("cyclic", { 5, 7, 2 }) };
        GlobalMacroInfo global;
        global.sScript = QStringLiteral("cyclic");
        f.settings.globalMacros = { global };
        QVERIFY(MacroFiles::writeVarTable(f.ctx));
        QFile file(f.folder.path("MarcoVar.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray d = file.readAll();
        // A table per script slot, as the run file numbers the macros: the
        // library and the macro not built get empty ones.
        constexpr int cyclic = 3 * 904;
        // One table is a 4-byte head, with the variable count in byte 2, and 25 records of 36
        // bytes: 4 + 25 * 36 = 904.
        QCOMPARE(d.size(), 4 * 904);
        QCOMPARE(QByteArray(d.constData(), 4), QByteArray("\0\0\x02\0", 4));
        QCOMPARE(d.mid(904, 2 * 904), QByteArray(2 * 904, '\0'));
        QCOMPARE(int(d.at(cyclic + 2)), 3);
        // Written variable: use 6; a global macro's others 14; plain macro's 5.
        QCOMPARE(rec.uses, QVector<int>({ 406, 405, 414, 414, 414 }));
        // One expected variable record. The offset is where its 36 bytes start in the file; the
        // word count, the written flag and the type lie at bytes 3, 5 and 6 of it.
        struct Expect
        {
            int offset, words, rw, type;
        };
        // Records follow the head at 4, 40 and 76. Types 3 and 7 take two words, types 0, 2 and 5
        // take one.
        const Expect table[] = { { 4, 2, 1, 3 }, { 40, 1, 0, 0 }, { cyclic + 4, 1, 0, 5 },
            { cyclic + 40, 2, 0, 7 }, { cyclic + 76, 1, 0, 2 } };
        for (const Expect& e : table) {
            QCOMPARE(int(d.at(e.offset + 3)), e.words);
            QCOMPARE(int(d.at(e.offset + 5)), e.rw);
            QCOMPARE(int(d.at(e.offset + 6)), e.type);
            QCOMPARE(quint8(d.at(e.offset + 4)), quint8(0x11)); // untouched bytes stay
        }
        // Unused slots stay zero.
        QCOMPARE(d.mid(76, 904 - 76), QByteArray(904 - 76, '\0'));

        // 25 variables fill a table to its last byte and 26 are refused. The size of 904 also
        // shows that the four tables written before were replaced.
        f.ctx.scripts = { macro("wide", QVector<int>(25, 1)) };
        QVERIFY(MacroFiles::writeVarTable(f.ctx));
        QCOMPARE(QFileInfo(f.folder.path("MarcoVar.dat")).size(), 904);
        f.ctx.scripts = { macro("wider", QVector<int>(26, 1)) };
        QVERIFY(!MacroFiles::writeVarTable(f.ctx));
        QVERIFY(f.messages.last().startsWith(
            "2:A macro instruction supports at most 25 address variables"));
    }

    void logoFaults()
    {
        Fixture f;
        f.settings.nStartMode = 1;
        QVERIFY(!LogoPictures::write(f.ctx));
        QCOMPARE(f.messages.last(), QStringLiteral("2:The startup screen image cannot be empty"));
        PicLibInfo good, bad;
        good.sType = QStringLiteral("PNG");
        good.data = png(Qt::green);
        // The second entry has neither type nor data. Mode 2 is needed to reach it, and the
        // message counts from 0, so it is reported as image 1.
        f.settings.startImages = { good, bad };
        f.settings.nStartMode = 2;
        QVERIFY(!LogoPictures::write(f.ctx));
        QCOMPARE(
            f.messages.last(), QStringLiteral("2:The 1 image in the startup screen is abnormal"));
    }
};

// The moc output has to be included below because the Q_OBJECT class is defined in this .cpp;
// without it the test slots are not found and the program does not link.
QTEST_MAIN(TestLimits)
#include "tst_limits.moc"
