#pragma once

#include "items/itemtexttable.h"
#include "items/qvisableitem.h"
#include "plc/addrinfo.h"

#include <QColor>
#include <QStringList>
#include <QVector>

// One function of a function selection button: a bit, word or screen
// operation with one text per project language.
struct SelectableFunction
{
    enum Kind : qint16 { Bit = 1, Word = 2, Screen = 3 };

    qint16 kind = 0;
    QStringList texts; // one per project language
    AddrInfo bitAddress;
    qint16 bitAction = 0;
    AddrInfo wordAddress;
    qint16 wordAction = 0;
    qint16 dataType = 0;
    double value = 0;
    bool constFromAddress = false;
    AddrInfo constAddress; // stored only while constFromAddress is set
    qint16 screenAction = 0;
    QString screenName;
    bool spareFlag = false;
    qint16 spareValue = 0;
    QString spareText;
};

// The function selection button (kind 27) of stored screens: a list of
// operations to choose from, drawn as a closed drop-down box. Nothing in the
// designer creates one; it is read, carried, copied and listed. No record.
class QDropdownAttr : public QVisableItem
{
public:
    // Counts a stored record may hold.
    static constexpr int kMaxFunctions = 4096;
    static constexpr int kMaxTexts = 64;

    QDropdownAttr() = default;

    int kindId() const override { return ItemIds::KindFunctionSelect; }
    QGraphicsItem* Clone() override;
    void compile(int, int*, int) override { }
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    // The bit address of each bit operation and the word address of each
    // word operation, in list order.
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    void setLanguageCount(int count) override;
    // 1 without a macro; else 1 compiled, 0 not compiled, -1 missing.
    int scriptReference(QString& name) override;
    bool macroEnabled() const override { return bUseMacro; }
    QString displayName() const override;
    QStringList variableReferences() const override { return { sVariable }; }
    QVector<ItemAddressEntry> addressList() override;
    QList<AddrInfo*> keptAddresses() override;
    // Per language, one row per function.
    ItemTextTable textTable() const override;
    void setTableText(int language, int function, const QString& text) override;

    // The texts each function holds: those of the first function.
    int textCount() const { return functions.isEmpty() ? 0 : int(functions.first().texts.size()); }
    // The look of a closed drop-down box, 108 x 18, in place of the old one.
    void buildAppearance(const QColor& fill, int alpha);

    // The members the designer carries without reading them keep their
    // stored order: A, text B, C, D, E, colours F, G, H and flag I.
    qint32 nSpareInt = 0;
    bool bUseMacro = false;
    QString sMacroName;
    QString sSpareText;
    QVector<SelectableFunction> functions;
    QString sVariable;
    qint16 nSpareValue1 = 0, nSpareValue2 = 0, nSpareValue3 = 0;
    QColor spareColor1, spareColor2;
    qint16 nSpareValue4 = 0;
    bool bSpareFlag = false;

private:
    QGraphicsItem* m_frame = nullptr;
    QGraphicsItem* m_arrowField = nullptr;
    QGraphicsItem* m_arrow = nullptr;
    mutable ItemTextTable m_table; // what textTable() answered last
};
