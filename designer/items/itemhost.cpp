#include "items/itemhost.h"

namespace {

ItemHost* installed = nullptr;

} // namespace

ItemHost* ItemHost::current()
{
    return installed;
}

void ItemHost::install(ItemHost* host)
{
    installed = host;
}
