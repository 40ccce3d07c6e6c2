#pragma once

#include "items/qvisableitem.h"

#include <QVector>

// One state of an animation: a picture file (kind 0 or 2) or a shape of the
// built-in shape library (kind 1: "<scene number>-<name>").
struct AnimationState
{
    QString label;
    qint16 value = 0;
    QString source;
    qint32 sourceKind = 0;
};

struct AnimationText
{
    qint16 number = 0;
    QString label;
    QString text; // shown with the state of the same position
};

struct TrackPoint
{
    qint16 number = 0;
    qint16 x = 0;
    qint16 y = 0;
};

// The word address the movement and coordinates start on.
inline AddrInfo animationWordAddress()
{
    AddrInfo a;
    a.setDefault(true);
    return a;
}

// The settings of an animation. Only the states, their count and their
// texts travel in the project file; the rest is held and copied. The three
// word addresses are listed as words, so they start as a word address (one
// read from a file keeps that start: the default bit address failed the
// address check of every project holding an animation).
struct AnimationAttr
{
    qint16 values16[4] = {};
    AddrInfo moveAddress = animationWordAddress();
    AddrInfo xAddress = animationWordAddress();
    qint32 values32[2] = {};
    QString texts[2];
    QVector<AnimationState> states;
    AddrInfo yAddress = animationWordAddress();
    qint16 stateCount = 0;
    qint16 moreValues16[2] = {};
    QVector<QStringList> entries; // three texts each
    QVector<AnimationText> stateTexts;
    qint32 moreValues32[4] = {};
};

// The animation (kind 22) of projects made elsewhere: the designer shows,
// copies and lists it, and the compile paints it into the screen's
// background in its current state. Nothing creates or edits one.
class AnimationItem : public QVisableItem
{
public:
    AnimationItem() = default;

    int kindId() const override { return ItemIds::KindAnimation; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    void setStateAndLanguage(int state, int language) override;
    int currentState() const override { return m_currentState; }
    QString displayName() const override;
    QStringList stateNames() const override;
    QStringList variableReferences() const override { return {}; }
    QVector<ItemAddressEntry> addressList() override;
    ItemTextTable textTable() const override;
    void setTableText(int, int, const QString&) override { }

    AnimationAttr animationAttr() const { return m_attr; }
    void setAnimationAttr(const AnimationAttr& attr) { m_attr = attr; }
    int getCurrentState() const { return m_currentState; }
    void setCurrentState(int state) { m_currentState = qint16(state); }
    QVector<TrackPoint> trackPoints() const { return m_trackPoints; }
    void setTrackPoints(const QVector<TrackPoint>& points) { m_trackPoints = points; }

private:
    QGraphicsItem* stateShape(const AnimationState& state, const QSizeF& size) const;

    AnimationAttr m_attr;
    qint16 m_currentState = 0;
    QVector<TrackPoint> m_trackPoints;
};
