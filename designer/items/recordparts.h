#pragma once

#include <QDataStream>

// The frame every shape record shares: the shape's own fields, for a drawn
// shape the thirteen permission fields, and last the item id. `fields`
// writes, or reads and applies, the shape's own fields (reading answers
// whether they were read whole).
namespace RecordParts {

template <typename Shape, typename Fields>
QDataStream& write(QDataStream& s, Shape* item, Fields fields)
{
    fields(s, item);
    s << qint32(item->m_itemId);
    return s;
}

template <typename Shape, typename Fields>
QDataStream& read(QDataStream& s, Shape* item, Fields fields)
{
    if (!fields(s, item))
        return s;
    qint32 id = 0;
    s >> id;
    if (s.status() == QDataStream::Ok)
        item->m_itemId = id;
    return s;
}

template <typename Shape, typename Fields>
QDataStream& writeWithPermissions(QDataStream& s, Shape* item, Fields fields)
{
    return write(s, item, [&fields](QDataStream& out, Shape* shape) {
        fields(out, shape);
        shape->saveSecurity(out);
    });
}

template <typename Shape, typename Fields>
QDataStream& readWithPermissions(QDataStream& s, Shape* item, Fields fields)
{
    return read(s, item, [&fields](QDataStream& in, Shape* shape) {
        if (!fields(in, shape))
            return false;
        shape->loadSecurity(in);
        return in.status() == QDataStream::Ok;
    });
}

} // namespace RecordParts
