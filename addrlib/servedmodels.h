#pragma once

#include "addrmodel.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The grammar table of a maker and model key that the address library holds
// a grammar for, or null. The tables live as long as the program.
const ModelSpec* suiteModelSpec(std::string_view brand, std::string_view model);

// Those maker and model keys, in the library's order.
std::vector<std::pair<std::string, std::string>> suiteModels();
