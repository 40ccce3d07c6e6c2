#pragma once

#include "items/qvisableitem.h"

#include <QColor>

class RecipeRecord;
class SystemParameters;
struct ControlCompileInput;

// The recipe table's settings, in the order of its record.
struct RecipeTableAttr
{
    QString sRecipe;
    qint8 bAllowEdit = 0;
    qint8 bUseCustomKeyboard = 0;
    qint8 bUseKeyboardPos = 0;
    qint16 nKeyboardX = 0;
    qint16 nKeyboardY = 0;
    QString sKeyboard; // "<number>:<name>" as the project tree lists it
    QString sSpareText;
    QString sFontFamily;
    QString sFontSize = QStringLiteral("16");
    qint8 nAlign = 1; // 0 left, 1 centred, 2 right
    QColor colTitleText;
    QColor colText;
    qint8 nRows = 5;
    qint8 nColumns = 5;
    qint8 bUseTitle = 1;
    qint8 bUseTitleBack = 1;
    qint8 bReserved1 = 0;
    qint8 bUseGridColor = 1;
    qint8 bReserved2 = 0;
    qint8 bReserved3 = 0; // copied, never stored
    qint8 bReserved4 = 0;
    QColor colTitleBack;
    QColor colBack;
    QColor colGrid;
    QColor colFrame;
};

// How a recipe table of a rectangle is laid out: the text widths are
// estimated from the font size, not measured, as the panel does.
struct RecipeTableLayout
{
    int cw = 0; // estimated width of one character
    int numW = 0; // number column
    int nameW = 0; // recipe-set name column
    int dataW = 0; // each data column
    int nData = 0; // data columns; 0: too narrow
    int nRowsShown = 0; // title row included; 1 or less: too low
    int rowH = 0;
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
    void buildRecipeTableShape(const QRectF& rect);
    void buildRecipeTableShape(const QRectF& rect, const SystemParameters* sys);
    // The position of the chosen custom keyboard among the project's scenes
    // (custom keyboards only); -1 when none has its name.
    int keyboardWindowIndex(const ControlCompileInput& in) const;
    QByteArray compileRecord(const ControlCompileInput& in) const;

    RecipeTableAttr attr;
};
