#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

// The MD5 digest (16 raw bytes) of each range. Ranges are hashed side by
// side, one per lane of the processor's vector registers, so that several
// pieces of a file cost little more than one: a download checks every
// piece it sends, and the check would otherwise take longer than the link.
std::vector<QByteArray> md5Each(const std::vector<QByteArrayView>& ranges);

// How many ranges md5Each hashes side by side.
int md5Lanes();
