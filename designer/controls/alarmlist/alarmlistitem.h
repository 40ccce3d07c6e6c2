#pragma once

#include "controls/alarmlist/alarmdisplaysettings.h"
#include "items/itemtexttable.h"
#include "items/qvisableitem.h"

struct ControlCompileInput;

// What the alarm display (kind 18) and the history alarm display (kind 20)
// share: a table of the panel's alarms under a title bar of headings, drawn
// by the named children the dialog builds ("Text<n>" headings, "VLine"
// column lines), and the settings record. The panel fills the rows.
class AlarmListItem : public QVisableItem
{
public:
    // Shows the headings of a language that has an entry.
    void setLanguage(int language) override;
    void setStateAndLanguage(int state, int language) override;
    int currentState() const override { return 0; }
    int currentLanguage() const override { return settings.currentLanguage; }
    // The heading fonts, language by language.
    QStringList variableReferences() const override;
    // The permission addresses only: the display reads no address of its own.
    QVector<ItemAddressEntry> addressList() override;
    ItemTextTable textTable() const override;
    void setTableText(int language, int row, const QString& text) override;
    // Languages only come: a display made before the project had one takes
    // it with the headings its dialog would give it.
    void setLanguageCount(int count) override;

    QByteArray compileRecord(const ControlCompileInput& in) const;
    // Scales every font size down by `scale` and snaps it onto the offered sizes.
    void scaleFonts(double scale);

    AlarmDisplaySettings settings;

protected:
    // The heading of a text-table row in an entry; null for no such row.
    // Both kinds list the headings the panel shows: time, date, message.
    static QString* rowText(AlarmColumnTexts& entry, int row);
    static QStringList rowLabels();
    // Where the record keeps the column boundaries.
    virtual int boundaryOffset() const = 0;
    // The fields both kinds store, and those only the alarm display adds.
    void saveCommon(QDataStream& s) const;
    bool loadCommon(QDataStream& s);
    void copyInto(AlarmListItem& copy) const;
    template <typename Kind> QGraphicsItem* cloneAs() const;

    mutable ItemTextTable m_textTable; // what textTable() answered last
};

// The alarm display: the alarms active now.
class AlarmItem : public AlarmListItem
{
public:
    int kindId() const override { return ItemIds::KindAlarm; }
    QString displayName() const override;
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;

protected:
    int boundaryOffset() const override { return 348; }
};

// The history alarm display: the alarms raised and cleared. It stores
// neither its language nor its text list. Its clearing headings are kept as
// stored and not listed: neither the designer nor the panel shows such a
// column.
class HisAlarmItem : public AlarmListItem
{
public:
    int kindId() const override { return ItemIds::KindHisAlarm; }
    QString displayName() const override;
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo> addressRecords() override { return {}; }
    void setAddressRecords(const QList<AddrInfo>&) override { }

protected:
    int boundaryOffset() const override { return 344; }
};
