#pragma once

#include "addrlib_api.h"
#include "addrmodel.h"

#include <memory>

// What each address library provides behind the shared exports: the grammar
// table of a maker and model key, or none when the library does not serve it.
std::shared_ptr<const ModelSpec> lookupModel(const PlcAddrKey& key);

// Called by checkStrAddr before the model is looked up.
void beforeCheckStrAddr(const PlcAddrKey& key);
