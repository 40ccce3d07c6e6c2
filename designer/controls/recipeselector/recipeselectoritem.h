#pragma once

#include "items/qvisableitem.h"

#include <QColor>

// The recipe selector (kind 29) of stored screens: carried unchanged,
// copied, and checked by the compile for the macro it names. No record.
class QRcipeItem : public QVisableItem
{
public:
    QRcipeItem() = default;

    int kindId() const override { return ItemIds::KindRecipeSelector; }
    QGraphicsItem* Clone() override;
    void compile(int, int*, int) override { }
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    // 1 without a macro; else 1 compiled, 0 not compiled, -1 missing.
    int scriptReference(QString& name) override;
    bool macroEnabled() const override { return bUseMacro != 0; }
    QString displayName() const override;
    QStringList variableReferences() const override { return { sVariable }; }

    qint16 nSelValue1 = 0;
    qint16 nSelValue2 = 0;
    QString sVariable;
    qint16 nSelValue3 = 0;
    QColor selColor1, selColor2;
    qint16 nSelValue4 = 0;
    bool bUseMacro = false;
    QString sMacroName;
    QString sSelText2;
    qint16 nSelValue5 = 0;
};
