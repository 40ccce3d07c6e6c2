#pragma once
// Projects made in the designer's own model for the online simulation: a
// Modbus RTU connection "PLC1" on COM1, the controls that show or write an
// address, the compile into a folder (macros built as the macro build leaves
// them) and the comparison of a part with its twin in the frame buffer.
#include "compiler/compilecontext.h"
#include "plc/linkport.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QVector>

class DataDisplayItem;
struct DataTransferRecord;
class ModbusPeer;
class QTemporaryDir;
class SwitchItem;
class ZudDrawScene;
class ProjectSettings;
class SystemParameters;

namespace Online {

extern const QString kConnection;

AddrInfo plc(const QString& area, int number, bool word);
AddrInfo local(const QString& area, int number, bool word);

// COM1 at 115200 baud with the Modbus RTU master "PLC1", station 1.
LinkPort modbusPort();

// A numeric display of the address, 120 x 50, with the same look whatever
// it shows.
DataDisplayItem* display(const AddrInfo& address, int x, int y);
// A 100 x 100 lamp of two plain colours that shows a bit.
SwitchItem* lamp(const AddrInfo& bit, int x, int y);
// A 100 x 100 switch that sets the bit.
SwitchItem* bitSwitch(const AddrInfo& bit, int x, int y);
// A 100 x 100 switch that writes the value to the word (16 bits, unsigned).
SwitchItem* wordSwitch(const AddrInfo& word, double value, int x, int y);
ZudDrawScene* scene(const QString& name, int number, int kind, const QRectF& rect, QColor back);

// Compiles the scenes (the start screen is sys.sFirstScene) into dir; the
// scripts are built each into a stand-in code. Messages of a failed
// compile go to `messages`.
bool compile(const QTemporaryDir& dir, const SystemParameters& sys, const ProjectSettings& settings,
    const QVector<ZudDrawScene*>& scenes, const QVector<CompileScript>& scripts,
    QStringList* messages);

// A part and, `offset` away, its twin on a register the test sets.
struct Twin
{
    QRect area;
    QPoint offset;
};
bool showsTwin(const Twin& t);
QString report(const QList<Twin>& twins);

// A data transfer that copies one 16-bit word from source to target every
// second.
DataTransferRecord copyEverySecond(const AddrInfo& source, const AddrInfo& target);

// The system parameters of a project that starts on the screen "Main".
void startOnMain(SystemParameters& sys);

// The slave at the far end of COM1's pseudo-terminal, `size` of each table.
bool startPeer(ModbusPeer& peer, int size = 200);
// The online 800 x 480 panel on the compile in dir; 1 when it loaded it.
int startPanel(const QTemporaryDir& dir);

// A press and its release, the link running.
void tap(int x, int y);

// The address dialog's own lists and entry, as a user meets them.
// The storage the dialog offers first: the panel's own memory.
extern const QString kInternal;
// The area names the dialog offers for a field of that kind (0 bit, 1 word)
// with the storage chosen.
QStringList dialogAreas(int kind, const QString& storage);
// A place in an area: word `word` or, in an area numbered by bits of words
// (its range reads "0.00~..."), bit `bit` of that word.
struct Place
{
    int word;
    int bit;
};
// The address as a user enters it: storage, area, number (in the number
// base the dialog shows for the area), then the input button. Empty when
// the dialog refuses it.
AddrInfo enter(int kind, const QString& storage, const QString& area, Place at);

} // namespace Online
