#pragma once

#include <functional>

// Help buttons open their topic's manual page, here or through
// `openHelpTopic`. Tests install an opener that records the topic instead.
namespace HelpTopic {

using Opener = std::function<void(int topic)>;
void setOpener(Opener opener);
void open(int topic);

} // namespace HelpTopic
