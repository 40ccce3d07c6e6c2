#pragma once

// Screens compiled without a window and started on the panel runtime, with
// the panel's own registers as their only addresses.
#include "compiler/compilecontext.h"

#include <QVector>
#include <functional>

class QTemporaryDir;
class SystemParameters;
class ZudDrawScene;

namespace PanelRun {

// The panel's own registers: "LB5" is bit 5, "LW10" word 10.
class LocalAddresses : public CompiledAddressSource
{
public:
    QByteArray compile(const AddrInfo& addr, int access, int use) override;
};

// An empty 800 x 480 screen named "Main".
ZudDrawScene* mainScene();

// Compiles the scenes (the first is the start screen) into dir with that
// many languages and starts the panel on them; the scenes are deleted. A
// failed compile warns with its messages.
// `setUp` may add to the system parameters (a data log...) before the compile.
// The panel is one of that screen size.
bool compileAndStart(const QTemporaryDir& dir, QVector<ZudDrawScene*> scenes, int languages,
    const std::function<void(SystemParameters&)>& setUp = {}, int width = 800, int height = 480);

// A `setUp` for compileAndStart: the data log "Boiler" of one 32-bit item
// "temp", sampled from LW200 on a trigger that never comes (the test stores
// the samples).
void addBoilerDataLog(SystemParameters& sys);

} // namespace PanelRun
