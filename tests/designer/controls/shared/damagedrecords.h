#pragma once

// Damaged copies of a good item record: a few bytes changed at random and
// the rest cut at a random length, each handed to `read` as a prepared
// project stream. A reader must neither crash nor take an absurd count.
#include "base/projectstream.h"

#include <QByteArray>
#include <QDataStream>
#include <QRandomGenerator>

template <typename Read> void forEachDamagedRecord(const QByteArray& good, quint32 seed, Read read)
{
    QRandomGenerator random(seed);
    for (int round = 0; round < 300; ++round) {
        QByteArray bad = good;
        for (int k = 0; k < 3; ++k)
            bad[int(random.bounded(bad.size()))] = char(random.bounded(256));
        bad.truncate(int(random.bounded(bad.size() + 1)));
        QDataStream s(bad);
        ProjectStream::prepare(s);
        read(s);
    }
}
