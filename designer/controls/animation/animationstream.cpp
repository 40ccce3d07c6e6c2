// The animation's record in the project file and the clipboard.
#include "controls/animation/animationitem.h"

#include "items/streamguard.h"

namespace {

constexpr qint32 kMaxEntries = 4096;

} // namespace

void AnimationItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << m_currentState << qint32(m_trackPoints.size());
    for (const TrackPoint& p : std::as_const(m_trackPoints))
        s << p.number << p.x << p.y;
    s << qint32(0) << m_attr.stateCount << qint32(0);
    s << qint32(m_attr.stateTexts.size());
    for (const AnimationText& t : std::as_const(m_attr.stateTexts))
        s << t.number << t.label << t.text << qint32(0);
    s << qint32(m_attr.states.size());
    for (const AnimationState& a : std::as_const(m_attr.states))
        s << a.label << a.value << a.source << a.sourceKind;
}

void AnimationItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    qint16 current = 0, stateCount = 0;
    qint32 n = 0, skipped = 0;
    s >> current;
    if (!StreamGuard::readCount(s, n, StreamGuard::kMaxPoints))
        return;
    QVector<TrackPoint> points(n);
    for (TrackPoint& p : points)
        s >> p.number >> p.x >> p.y;
    s >> skipped >> stateCount >> skipped;
    if (!StreamGuard::readCount(s, n, kMaxEntries))
        return;
    QVector<AnimationText> texts(n);
    for (AnimationText& t : texts) {
        s >> t.number >> t.label >> t.text >> skipped;
        if (!StreamGuard::ok(s))
            return;
    }
    if (!StreamGuard::readCount(s, n, kMaxEntries))
        return;
    QVector<AnimationState> states(n);
    for (AnimationState& a : states) {
        s >> a.label >> a.value >> a.source >> a.sourceKind;
        if (!StreamGuard::ok(s))
            return;
    }
    m_currentState = current;
    m_trackPoints = points;
    m_attr.stateCount = stateCount;
    m_attr.stateTexts = texts;
    m_attr.states = states;
}
