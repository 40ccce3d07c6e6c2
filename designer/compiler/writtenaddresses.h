#pragma once

#include <QString>
#include <QVector>

class AddrInfo;
class QItemGroup;
struct CompileContext;
struct ProtocolInfo;

// The address fields the panel writes to, and the compile's warning for
// those that lie in an area their protocol only reads: the panel would send
// nothing there, and nothing else would say so.
namespace WrittenAddresses {

struct Written
{
    const AddrInfo* address = nullptr;
    QString what; // the field, for the message
};

// The fields a placed control writes: the entries of its address list that
// its kind marks as written by the panel (switch operations, value entry,
// drag and selection targets, the notice of its permission block).
QVector<Written> ofControl(QItemGroup* control, bool english);
// The fields the system settings and the macros write: the clock written to
// the PLC, the panel status, the data log's full notice, the data
// transmission targets, the recipe written to the PLC and the macro
// variables a macro writes.
QVector<Written> ofSystem(const CompileContext& ctx);

// False for an area of a connection that its protocol cannot write: the
// discrete inputs and input registers of a Modbus register map.
bool protocolWrites(const ProtocolInfo& protocol, const QString& area);

// Warns for each written field of the control (`place` names it) whose area
// its protocol only reads.
void warnControl(CompileContext& ctx, QItemGroup* control, const QString& place);
void warnSystem(CompileContext& ctx);

} // namespace WrittenAddresses
