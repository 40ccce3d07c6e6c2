/*
 * Keeps one table for the whole program from control kind to writer; set() replaces an earlier
 * writer, and find() returns an empty function for an unknown kind.
 */
#include "compiler/controlwriters.h"

#include <QHash>

namespace {

QHash<int, ControlWriters::Writer>& table()
{
    static QHash<int, ControlWriters::Writer> writers;
    return writers;
}

} // namespace

namespace ControlWriters {

void set(int kind, Writer writer)
{
    table().insert(kind, std::move(writer));
}

Writer find(int kind)
{
    return table().value(kind);
}

void clear(int kind)
{
    table().remove(kind);
}

} // namespace ControlWriters
