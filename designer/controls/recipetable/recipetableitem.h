#pragma once

#include "items/qvisableitem.h"

#include <QColor>

class RecipeRecord;
class SystemParameters;
struct ControlCompileInput;

// The recipe table's settings, in the order of its record.
struct RecipeTableAttr
{
    QString recipe;
    qint8 allowEdit = 0;
    qint8 useCustomKeyboard = 0;
    qint8 useKeyboardPos = 0;
    qint16 keyboardX = 0;
    qint16 keyboardY = 0;
    QString keyboard; // "<number>:<name>" as the project tree lists it
    QString spareText;
    QString fontFamily;
    QString fontSize = QStringLiteral("16");
    qint8 align = 1; // 0 left, 1 centred, 2 right
    QColor titleTextColour;
    QColor textColour;
    qint8 rows = 5;
    qint8 columns = 5;
    qint8 useTitle = 1;
    qint8 useTitleBack = 1;
    qint8 reserved1 = 0;
    qint8 useGridColour = 1;
    qint8 reserved2 = 0;
    qint8 reserved3 = 0; // copied, never stored
    qint8 reserved4 = 0;
    QColor titleBackColour;
    QColor backColour;
    QColor gridColour;
    QColor frameColour;
};

// How a recipe table of a rectangle is laid out: the text widths are
// estimated from the font size, not measured, as the panel does.
struct RecipeTableLayout
{
    int charWidth = 0;
    int numberWidth = 0;
    int nameWidth = 0;
    int dataWidth = 0;
    int dataColumns = 0; // 0: too narrow
    int rows = 0; // title row included; 1 or less: too low
    int rowHeight = 0;
    QStringList titles;

    static RecipeTableLayout of(
        const RecipeRecord& recipe, const QString& fontSize, QSizeF size, bool english);
};

// The recipe table (kind 30): the project's first recipe as a table of
// recipe sets and elements; the panel shows and edits the values.
class RecipeTableItem : public QVisableItem
{
public:
    int kindId() const override { return ItemIds::KindRecipeTable; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QString displayName() const override;

    // The font size the dialog offers nearest below or at `size`.
    static int fitFontSize(int size);
    // Rebuilds the picture for a rectangle in scene coordinates from the
    // project's first recipe (none: no picture at all).
    void buildShape(const QRectF& rect);
    void buildShape(const QRectF& rect, const SystemParameters* sys);
    // The position of the chosen custom keyboard among the project's scenes
    // (custom keyboards only); -1 when none has its name.
    int keyboardWindowIndex(const ControlCompileInput& in) const;
    QByteArray compileRecord(const ControlCompileInput& in);

    RecipeTableAttr attr;
};
