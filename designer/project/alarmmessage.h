#pragma once

// Bytes of one alarm message in the panel's encoding, in either alarm file
// (the bit and the condition alarms alike).
constexpr int kAlarmMessageBytes = 50;
