/*
 * Routes help requests: open supplies the active window as parent, and openHelpTopic gives the
 * topic to an installed opener or, without one, to HelpLauncher.
 */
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
    openHelpTopic(QApplication::activeWindow(), topic);
}

} // namespace HelpTopic

void openHelpTopic(QWidget* parent, int topic)
{
    if (HelpTopic::opener())
        HelpTopic::opener()(topic);
    else
        HelpLauncher::open(parent, topic);
}
