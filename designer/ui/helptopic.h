#pragma once

#include <functional>

// Help buttons of the toolkit's dialogs open their topic through the opener
// that the application installs at start-up (the help library's launcher);
// without one a help request does nothing.
namespace HelpTopic {

using Opener = std::function<void(int topic)>;
void setOpener(Opener opener);
void open(int topic);

} // namespace HelpTopic
