#include "base/helptopic.h"

#include "base/helplauncher.h"

#include <QApplication>

namespace HelpTopic {

namespace {

Opener& opener()
{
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
    else
        openHelpTopic(QApplication::activeWindow(), topic);
}

} // namespace HelpTopic
