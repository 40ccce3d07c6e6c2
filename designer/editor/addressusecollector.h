#pragma once

#include "plc/addressuse.h"

#include <QVector>

class AddrInfo;
struct GlobalMacroInfo;
class ProjectSettings;
class SystemParameters;
class ZudDrawScene;

// Builds the project-wide address-use list: one record per control that
// names addresses (controls inside groups included, those on custom
// keyboards never), screen by screen in scene-list order, then one record of
// the system settings when they name any address (screen macros of every
// scene, keyboards included).
namespace AddressUseCollector {

// One variable of a macro, with the address record that holds it and the
// 16-bit words its data type takes (1 for a bit).
struct MacroVariableUse
{
    QString script;
    QString variable;
    AddrInfo* address = nullptr;
    int units = 1;
};

// The macro side of the project, which the system record lists too.
struct MacroSources
{
    QVector<MacroVariableUse> variables;
    QVector<GlobalMacroInfo>* globalMacros = nullptr;
};

AddrUseList collect(const QVector<ZudDrawScene*>& scenes, SystemParameters* system, bool english,
    const MacroSources& macros = {});

// The system record's uses only, in their fixed order.
AddrUseRecord systemRecord(const QVector<ZudDrawScene*>& scenes, SystemParameters* system,
    bool english, const MacroSources& macros = {});

// Every address the project keeps, each once, whether or not a list names
// it now: those of every control of every scene (custom keyboards and
// grouped controls too, listed or not) and every one of the system
// settings, the project's macros and variables and the scenes' macro
// triggers. A connection's rename reaches them all.
QList<AddrInfo*> keptAddresses(const QVector<ZudDrawScene*>& scenes, SystemParameters* system,
    ProjectSettings* settings, const MacroSources& macros = {});

} // namespace AddressUseCollector
