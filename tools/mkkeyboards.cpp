// Draws the stock custom keyboards (decimal, hexadecimal, ASCII and small
// ASCII) with the designer's own items and writes them as one keyboard file:
// the keys are switches in keyboard-key function mode, the entry field and
// the background plain rectangles.
#include "base/projectstream.h"
#include "controls/switch/switchitem.h"
#include "editor/commandsupport.h"
#include "editor/keyboardfile.h"
#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The keyboard-key function of a switch and the ids of its keys.
constexpr int kKeyboardFunction = 14;
// These numbers are stored in the switches as keyId and so end up in the keyboard's data; changing
// one changes what a key means. Character marks keys that enter their own text.
enum KeyId {
    Enter = 0,
    BackSpace = 1,
    Clear = 2,
    Esc = 3,
    Delete = 4,
    Caps = 5,
    Left = 6,
    Right = 7,
    Space = 8,
    Character = 9
};

constexpr int kKeyboardScene = 2;
// Space between neighbouring cells, both across and down. A key of several cells also covers the
// gaps between them.
constexpr int kGap = 4;
constexpr int kMargin = 8;
constexpr int kEntryHeight = 40;

// One key: a character (Character) or a function key with its label, and
// how many cells wide it is.
struct Key
{
    int id;
    QString text;
    int cells = 1;
};

Key ch(const QString& c)
{
    return { Character, c, 1 };
}

// Makes one single-cell key per character, so "789" gives three keys. The result is a list, to
// which callers append function keys.
QList<Key> characters(const QString& row)
{
    QList<Key> keys;
    for (const QChar c : row)
        keys << ch(QString(c));
    return keys;
}

// The item's own rectangle starts at (0, 0) and its position carries the offset; putting the
// offset into both would shift it twice.
QRectItem* plainRect(const QRectF& r, const QColor& fill, const QColor& line)
{
    auto* item = new QRectItem(QRectF(QPointF(0, 0), r.size()), nullptr);
    item->setBackColor(fill);
    item->setFrontColor(fill);
    item->setPattern(1);
    item->setLineColor(line);
    item->setLineWidth(1);
    item->setLineType(1);
    item->setPos(r.topLeft());
    return item;
}

// Builds a switch whose visible label and entered text are set separately. A function key shows
// its label but keeps keyText empty, so its id alone says what it does; a character key uses the
// same text for both.
SwitchItem* keySwitch(const Key& key, const QRectF& r, int fontSize)
{
    const bool function = key.id != Character;
    const QColor face = function ? QColor(176, 190, 208) : QColor(236, 238, 242);
    auto* sw = new SwitchItem;
    sw->createDefaultAppearance();
    FunctionOperation op;
    op.functionCode = kKeyboardFunction;
    op.keyId = key.id;
    op.keyText = function ? QString() : key.text;
    sw->setFunctionOperation(op);
    StatePicture plain;
    plain.source = 3;
    plain.alpha = 255;
    plain.backColor = face;
    // Both states get the same picture, and the label list below has two entries to match, so the
    // key looks alike in either state.
    sw->statePictures = { plain, plain };
    LanguageText label;
    label.text = key.text;
    label.fontSize = fontSize;
    sw->stateTexts = StateTexts(2, QVector<LanguageText> { label });
    sw->SetPicture(QString(), 3, 255, face);
    sw->setStateAndLanguage(0, 0);
    CommandSupport::setItemWidth(sw, r.width());
    CommandSupport::setItemHeight(sw, r.height());
    // The bounding rectangle need not start at (0, 0), so its corner is taken off to place the
    // visible edge on the grid. If it began at (-1, -1), a target of (8, 52) would give position
    // (9, 53). This comes after the sizing, which can change the rectangle.
    sw->setPos(r.topLeft() - sw->boundingRect().topLeft());
    return sw;
}

// Collects finished scenes and writes them together. The order of the add calls fixes the scene
// numbers and the order in the file call.
class Keyboards
{
public:
    // A keyboard of rows of keys in cells of `cell`; the scene is as wide as
    // its widest row.
    void add(const QString& name, int type, const QList<QList<Key>>& rows, const QSizeF& cell,
        int fontSize)
    {
        // Counts cells, not keys: the last row of the decimal keyboard has three keys but is 1 + 1
        // + 2 = 4 cells wide.
        int columns = 0;
        for (const auto& row : rows) {
            int n = 0;
            for (const Key& k : row)
                n += k.cells;
            columns = std::max(columns, n);
        }
        // For the decimal keyboard, with 4 columns and 5 rows of 56 by 48, the width is 16 + 224 +
        // 12 = 252 and the height 16 + 40 + 4 + 240 + 16 = 316.
        const double width = 2 * kMargin + columns * cell.width() + (columns - 1) * kGap;
        const double height = 2 * kMargin + kEntryHeight + kGap + rows.size() * cell.height()
            + (rows.size() - 1) * kGap;

        m_scenes.push_back(std::make_unique<ZudDrawScene>());
        ZudDrawScene* scene = m_scenes.back().get();
        scene->m_sceneKind = kKeyboardScene;
        scene->m_name = name;
        // The scene is already in the list, hence the minus one: the first is numbered "000" and
        // the fourth "003".
        scene->m_number
            = QStringLiteral("%1").arg(int(m_scenes.size()) - 1, 3, 10, QLatin1Char('0'));
        scene->m_keyboardType = type;
        scene->m_backColor = QColor(72, 84, 100);
        scene->m_foreColor = QColor(72, 84, 100);
        scene->setSceneRect(0, 0, width, height);

        // The background takes 0, the entry field 1 and the keys the numbers from 2 on, so the
        // background stays beneath everything else.
        int z = 0;
        scene->addSceneItem(
            plainRect(QRectF(0, 0, width, height), QColor(72, 84, 100), QColor(40, 48, 58)), z++);
        scene->addSceneItem(plainRect(QRectF(kMargin, kMargin, width - 2 * kMargin, kEntryHeight),
                                QColor(255, 255, 255), QColor(40, 48, 58)),
            z++);
        double y = kMargin + kEntryHeight + kGap;
        for (const auto& row : rows) {
            // Rows are aligned to the left margin; one with fewer cells than the widest leaves its
            // right end blank.
            double x = kMargin;
            for (const Key& k : row) {
                // A wide key includes the gaps it spans, which keeps the columns aligned. The
                // decimal Enter is 2 * 56 + 4 = 116 wide; it starts at 128 and ends at 244,
                // exactly the right margin.
                const double w = k.cells * cell.width() + (k.cells - 1) * kGap;
                scene->addSceneItem(keySwitch(k, QRectF(x, y, w, cell.height()), fontSize), z++);
                x += w + kGap;
            }
            y += cell.height() + kGap;
        }
    }

    bool write(const QString& file, QString* error)
    {
        // Plain pointers lent for the duration of the call; m_scenes remains the owner.
        QVector<ZudDrawScene*> scenes;
        for (const auto& s : m_scenes)
            scenes << s.get();
        return KeyboardFile::write(file, ProjectStream::kCurrentFormatVersion, scenes, error);
    }

private:
    std::vector<std::unique_ptr<ZudDrawScene>> m_scenes;
};

const Key kEnter { Enter, QStringLiteral("Enter"), 2 };
const Key kBack { BackSpace, QStringLiteral("BS") };
const Key kClear { Clear, QStringLiteral("Clr") };
const Key kEsc { Esc, QStringLiteral("Esc") };

void drawAll(Keyboards& k)
{
    k.add(QStringLiteral("Decimal"), 3,
        { characters("789") << kEsc, characters("456") << kBack, characters("123") << kClear,
            characters("0.-"),
            { { Left, QStringLiteral("<") }, { Right, QStringLiteral(">") }, kEnter } },
        QSizeF(56, 48), 20);
    // Every row adds up to 5 cells, the last one through the double-width Enter.
    k.add(QStringLiteral("Hexadecimal"), 4,
        { characters("CDEF") << kEsc, characters("89AB") << kBack, characters("4567") << kClear,
            characters("0123") << Key { Delete, QStringLiteral("Del") },
            { { Left, QStringLiteral("<") }, { Right, QStringLiteral(">") },
                ch(QStringLiteral("-")), kEnter } },
        QSizeF(52, 44), 18);
    // Every row adds up to 13 cells; in the last, Space takes 7 to fill what the other keys leave.
    // Keep the sums equal when moving keys, or the right edge becomes ragged.
    k.add(QStringLiteral("ASCII"), 5,
        { characters("1234567890-=") << kBack, characters("qwertyuiop[]") << kClear,
            QList<Key> { { Caps, QStringLiteral("Caps") } } + characters("asdfghjkl;'") << kEsc,
            characters("zxcvbnm,./")
                + QList<Key> { { Left, QStringLiteral("<") }, { Right, QStringLiteral(">") },
                    { Delete, QStringLiteral("Del") } },
            { ch(QStringLiteral("@")), ch(QStringLiteral("#")), ch(QStringLiteral("*")),
                { Space, QStringLiteral("Space"), 7 }, ch(QStringLiteral("_")), kEnter } },
        QSizeF(44, 40), 16);
    // The first three rows have 10 cells and set the width; the fourth has 9 and the last 8, so
    // both end short of the right margin.
    k.add(QStringLiteral("SmallASCII"), 6,
        { characters("1234567890"), characters("abcdefghij"), characters("klmnopqrst"),
            characters("uvwxyz.-") << kBack,
            { { Caps, QStringLiteral("Aa") }, { Space, QStringLiteral("Space"), 3 }, kClear, kEsc,
                kEnter } },
        QSizeF(36, 34), 14);
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the argument check because QApplication removes the options it recognises from
    // argc, and before the first graphics item, which relies on it.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <keyboard file>\n", argv[0]);
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Declared after the application object, so the scenes are destroyed while it still exists.
    Keyboards keyboards;
    drawAll(keyboards);
    QString error;
    if (!keyboards.write(file, &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    return 0;
}
