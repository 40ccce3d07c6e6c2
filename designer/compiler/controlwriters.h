#pragma once

#include <QByteArray>
#include <functional>

class QItemGroup;

// The record writer of each control kind: the 640-byte record of a control
// in "compile/ControlPara.dat". A kind registers its writer once; a kind
// without one is compiled through its virtual QItemGroup::compile.
namespace ControlWriters {

using Writer = std::function<QByteArray(QItemGroup& item, int sceneIndex, int ordinal)>;

void set(int kind, Writer writer);
Writer find(int kind);
void clear(int kind);

} // namespace ControlWriters
