#pragma once

#include "controls/common/staterecords.h"
#include "items/itemtexttable.h"
#include "items/qvisableitem.h"
#include "plc/addrinfo.h"

#include <QColor>
#include <QVector>

// The picture of one scheduler state.
struct SchedulePicture
{
    qint32 nPictureKind = 0; // 0, 2 picture; 1 gallery SVG; other: colour block
    QString sPicture;
    qint32 nPictureSpare = 0;
    qint32 nAlpha = 255;
    QColor fillColor;
};

struct ScheduleOperation
{
    double dValue1 = 0;
    QStringList opDescriptions; // one per project language
    double dValue2 = 0;
    double dValue3 = 0;
};

struct ScheduleCommand
{
    AddrInfo operatedAddress;
    qint32 nOperationKind = 0; // 0 bit address, else word
    qint32 nCmdParam1 = 0;
    qint32 nCmdParam2 = 0;
    QStringList descriptions; // one per project language
    QStringList units;
    QVector<ScheduleOperation> operations;
};

// The scheduler (kind 41) of stored screens: commands on PLC addresses with
// texts per language, shown by the picture and text of state 0. Nothing
// creates or edits one; it is carried, copied and listed. No record.
class SchedulerItem : public QVisableItem
{
public:
    // Counts a stored record may hold.
    static constexpr qint32 kMaxCommands = 4096;
    static constexpr qint32 kMaxOperations = 4096;

    SchedulerItem() = default;

    int kindId() const override { return ItemIds::KindScheduler; }
    QGraphicsItem* Clone() override;
    void compile(int, int*, int) override { }
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    // A picture that cannot be shown shows the missing-picture frame; the
    // stored entry stays as it was.
    void SetPicture(const QString& name, int kind, int alpha, const QColor& colour) override;
    QList<AddrInfo> addressRecords() override { return {}; }
    void setAddressRecords(const QList<AddrInfo>&) override { }
    void setLanguage(int language) override;
    void setLanguageCount(int) override { }
    void setStateAndLanguage(int state, int language) override;
    int currentState() const override { return 0; }
    int currentLanguage() const override { return -1; }
    int scriptReference(QString&) override { return 1; }
    QString displayName() const override;
    QStringList stateNames() const override { return {}; }
    QStringList variableReferences() const override;
    QVector<ItemAddressEntry> addressList() override;
    // The rows of each language the scheduler holds texts in (at least one):
    // state 0's text, then per command its description, its unit and one row
    // per operation.
    ItemTextTable textTable() const override;
    void setTableText(int language, int row, const QString& text) override;
    // The gallery pictures in the interface language's folders.
    void updateLibraryPictures();

    qint32 nSchedulerParam = 0;
    qint32 nCurrentState = 0;
    QVector<QVector<LanguageText>> stateTexts;
    QVector<SchedulePicture> statePictures;
    QVector<ScheduleCommand> commands;

private:
    int languageCount() const;
    QString* tableText(int language, int row);

    mutable ItemTextTable m_table; // what textTable() answered last
};
