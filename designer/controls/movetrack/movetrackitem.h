#pragma once

#include "controls/common/controlpicture.h"
#include "items/qvisableitem.h"

struct ControlCompileInput;

// What the move track's dialog edits and its record holds.
struct MoveTrackAttr
{
    qint32 nMoveDistance = 100;
    qint16 nDirection = 3; // 0 up, 1 down, 2 left, 3 right
    qint16 nRangeType = 0; // 0 the two constants, 1 the two range words
    QString sWriteAddr;
    QString sMinValue = QStringLiteral("0");
    QString sMaxValue = QStringLiteral("100");
    AddrInfo writeAddr;
    AddrInfo maxAddr;
    AddrInfo minAddr;
    ControlPicture picture;
};

// The move track (kind 50): a picture the panel moves along a straight track
// with the value of a word, between two constants or the values of two
// further words; dragging the picture on the panel writes the word.
class moveTrackItem : public QVisableItem
{
public:
    int kindId() const override { return ItemIds::KindMoveTrack; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    void SetPicture(const QString& name, int source, int alpha, const QColor& colour) override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    void setStateAndLanguage(int state, int language) override;
    void setState(int state, int language) override;
    QString displayName() const override;
    QVector<ItemAddressEntry> addressList() override;
    QList<AddrInfo*> keptAddresses() override;

    // A gallery picture follows the gallery of the interface language.
    void updatePicturePath();
    // The invisible 100 x 100 frame and the grey default picture.
    void buildDefaultChildren();
    void setMoveTrackAttr(const MoveTrackAttr& record) { attr = record; }
    // The picture can be drawn (the compile renders it): a project picture
    // the project lacks cannot; a gallery file shows the stand-in.
    bool pictureFound() const;

    QByteArray compileRecord(const ControlCompileInput& in) const;

    MoveTrackAttr attr;
};
