#pragma once

#include "editor/addressusecollector.h"

#include <QList>
#include <QVector>

class AddrInfo;
class ProjectSettings;
class SystemParameters;
class ZudDrawScene;

namespace AddressRadix {

// Rewrites the internal word addresses of every control in hexadecimal or
// decimal: every scene (custom keyboards too) and every control, those
// inside groups included, each of its addresses once (those a multiple copy
// advances and all the others it names); a control that shows its address
// in its text shows the new one. Returns the number of controls visited.
int convertAll(const QVector<ZudDrawScene*>& scenes, bool toHex);

// Every address the project keeps outside its controls: those of the system
// parameters (whether or not their option is on), of the global macros and
// named variables of the project settings, of the scenes' macro triggers and
// of the macros' variables.
QList<AddrInfo*> projectAddresses(SystemParameters* system, ProjectSettings* settings,
    const QVector<ZudDrawScene*>& scenes, const AddressUseCollector::MacroSources& macros);

// Rewrites the given internal word addresses; returns how many there were.
int convert(const QList<AddrInfo*>& addresses, bool toHex);

} // namespace AddressRadix
