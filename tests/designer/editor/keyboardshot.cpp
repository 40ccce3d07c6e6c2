// Not a test. Run by hand:
//   keyboardshot bench [count]   reads a keyboard file of 100 keyboards and
//                                200 pictures into the import window, `count`
//                                times, and prints the times beside the same
//                                bytes decoded without the window and the
//                                file read with its pictures decoded alone.
//   keyboardshot shot out.png    a picture of the import window over a file
//                                of four keyboards.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "document/projectsession.h"
#include "editor/keyboardfile.h"
#include "editor/userkeyboard.h"
#include "editor/zuddrawscene.h"
#include "items/qelipseitem.h"
#include "items/qrectbasicitem.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The result holds real PNG bytes, because bench() decodes them again. The name is padded to
// eleven digits, so n = 7 gives KbPic00000000007, and it stays unique for each n.
PicLibInfo picture(int n)
{
    QImage image(48, 48, QImage::Format_RGB32);
    // The step of 37 shares no factor with 360, so the hues repeat only after 360 pictures and the
    // 200 of bench() all differ. For n = 10, 370 wraps to hue 10.
    image.fill(QColor::fromHsv((n * 37) % 360, 200, 220));
    QBuffer buffer;
    // The buffer must be open before the image can be saved to it, and the format is named because
    // a device has no file suffix to take it from.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    PicLibInfo p;
    p.sName = QStringLiteral("KbPic%1").arg(n, 11, 10, QLatin1Char('0'));
    p.sFileName = p.sName + QStringLiteral(".png");
    p.sType = QStringLiteral("PNG");
    p.nWidth = 48;
    p.nHeight = 48;
    p.data = buffer.data();
    return p;
}

// A keyboard of a grid of keys, each a rectangle with a round mark.
ZudDrawScene* keyboard(const QString& name, int type, int columns, int rows)
{
    auto* k = new ZudDrawScene;
    k->m_sceneKind = 2;
    k->m_name = name;
    k->m_number = QStringLiteral("000");
    k->m_keyboardType = type;
    k->m_backColor = QColor(200, 210, 230);
    // Keys stand 70 apart across and 60 down, from a margin of 20. Four columns and four rows give
    // a scene of 320 x 280.
    k->setSceneRect(0, 0, 40 + 70 * columns, 40 + 60 * rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto* key = new QRectBasicItem(QRectF(0, 0, 60, 50), nullptr);
            key->setPos(20 + 70 * c, 20 + 60 * r);
            k->addSceneItem(key, -1);
            auto* mark = new QElipseItem;
            mark->setRect(QRectF(0, 0, 16, 16));
            // The offset centres the 16 x 16 mark on its 60 x 50 key: the first key has its centre
            // at (50, 45), and a mark at (42, 37) has the same one.
            mark->setPos(42 + 70 * c, 37 + 60 * r);
            k->addSceneItem(mark, -1);
        }
    }
    return k;
}

// Makes the missing folders first, since opening a file for writing does not create them. A short
// write counts as a failure.
bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The scenes stay the property of the window's session; only the list of pointers is passed on.
KeyboardImport::Project project(MainWindow* w)
{
    KeyboardImport::Project p;
    p.scenes = w->session().scenes();
    p.orientation = 1;
    return p;
}

// Runs `step` `rounds` times; false when a run fails.
template <typename Step> bool timed(int rounds, QVector<double>& ms, Step step)
{
    // The clock is read after step() returns, so whatever a step builds and destroys on its own
    // stack is part of its time.
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        if (!step())
            return false;
        ms << timer.nsecsElapsed() / 1e6;
    }
    // print() takes the first, middle and last entries as minimum, median and maximum, so the list
    // must be sorted. A failed run returns before this point and leaves a partial list.
    std::sort(ms.begin(), ms.end());
    return true;
}

// The list must hold at least one time. With five rounds the median is entry 2; with an even count
// it is the upper of the two middle entries.
void print(const char* what, const QVector<double>& ms)
{
    printf("%s: min %.1f ms, median %.1f ms, max %.1f ms (%d rounds)\n", what, ms.first(),
        ms.at(ms.size() / 2), ms.last(), int(ms.size()));
}

int bench(int rounds)
{
    // Declared before the editor so that it is destroyed after it, and the folder outlasts the
    // window that was given it.
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    QVector<ZudDrawScene*> keyboards;
    // The keyboard types run through 3, 4, 5 and 6 in turn. A grid of 4 x 4 keys with one mark
    // each makes the 32 items named in the report.
    for (int i = 0; i < 100; ++i)
        keyboards << keyboard(QStringLiteral("K%1").arg(i), 3 + i % 4, 4, 4);
    QVector<PicLibInfo> pictures;
    for (int i = 0; i < 200; ++i)
        pictures << picture(i);
    const QByteArray data = KeyboardFile::encode(123, keyboards, [&] { return pictures; });
    // The bytes no longer need the scenes, and all three measurements below work from the bytes or
    // the file.
    qDeleteAll(keyboards);
    const QString folder = SceneListController::keyboardFolder();
    const QString file = QDir(folder).filePath("KeyBoardFile.dat");
    if (!writeFile(file, data))
        return 1;
    QVector<double> window;
    const bool windowRead = timed(rounds, window, [&] {
        // The window is built and destroyed within each round. Checking the count keeps a read
        // that found too little from passing as a fast one.
        UserKeyboard shown(project(editor.window.get()), { folder });
        return shown.keyboardCount() == 100;
    });
    // The peer: the same bytes through the file's reader, without the window.
    QVector<double> decoded;
    const bool decodedRead = timed(rounds, decoded, [&] {
        KeyboardFile::Contents contents;
        const bool ok = KeyboardFile::decode(data, 123, &contents, nullptr)
            && contents.keyboards.size() == 100;
        // Runs whether or not the check passed, so no round leaves its keyboards behind. Deleting
        // them is part of the measured time.
        qDeleteAll(contents.keyboards);
        return ok;
    });
    // The floor: the file read and its pictures decoded, nothing else.
    QVector<double> floor;
    const bool floorRead = timed(rounds, floor, [&] {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly) || in.readAll().size() != data.size())
            return false;
        // The pictures come from the list in memory; the bytes just read are compared by size only
        // and are not parsed.
        for (const PicLibInfo& p : std::as_const(pictures)) {
            if (QImage::fromData(p.data, "PNG").isNull())
                return false;
        }
        return true;
    });
    // Checked before any printing, because a failed measurement may have left its list empty.
    if (!windowRead || !decodedRead || !floorRead)
        return 1;
    printf("file %lld bytes, 100 keyboards of 32 items, 200 pictures\n", qint64(data.size()));
    print("read into the import window (goal under 300 ms)", window);
    print("peer: the same bytes decoded without the window", decoded);
    print("floor: the file read and its 200 pictures decoded alone", floor);
    return 0;
}

int shot(const QString& out)
{
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    QVector<ZudDrawScene*> keyboards { keyboard("Decimal", 3, 4, 4), keyboard("Hex", 4, 6, 4),
        keyboard("ASCII", 5, 10, 4), keyboard("Small ASCII", 6, 8, 4) };
    const QString folder = SceneListController::keyboardFolder();
    writeFile(
        QDir(folder).filePath("KeyBoardFile.dat"), KeyboardFile::encode(123, keyboards, nullptr));
    // The same bytes under a second name give the folder two files to read.
    writeFile(QDir(folder).filePath("Older.dat"), KeyboardFile::encode(123, keyboards, nullptr));
    qDeleteAll(keyboards);
    UserKeyboard window(project(editor.window.get()), { folder });
    window.setTicked(2, true);
    window.show();
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    return window.grab().save(out) ? 0 : 1;
}

} // namespace

// Answers 0 for success, 1 for a job that failed and 2 for arguments that name no job. Without a
// count, bench runs five rounds.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args.at(1) == QLatin1String("bench"))
        return bench(args.size() >= 3 ? args.at(2).toInt() : 5);
    if (args.size() >= 3 && args.at(1) == QLatin1String("shot"))
        return shot(args.at(2));
    fprintf(stderr, "usage: keyboardshot bench [count] | shot out.png\n");
    return 2;
}
