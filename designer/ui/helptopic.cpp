/*
 * Keeps one process-wide callback, which setOpener replaces and open calls unless it is empty.
 */
#include "ui/helptopic.h"

namespace HelpTopic {

namespace {

Opener& opener()
{
    // Built on first use, so initialization order does not matter.
    static Opener o;
    return o;
}

} // namespace

void setOpener(Opener o)
{
    opener() = std::move(o);
}

void open(int topic)
{
    if (opener())
        opener()(topic);
}

} // namespace HelpTopic
