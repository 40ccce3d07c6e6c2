#pragma once

// A control's project record written and read on its own, and damaged
// copies of one for the readers' fuzz-style tests.
#include "base/projectstream.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QRandomGenerator>
#include <functional>
#include <memory>

namespace RecordStream {

template <typename T> QByteArray saved(T& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// A new control of class T read from the bytes; `ok` tells whether the
// stream stayed good.
template <typename T> std::unique_ptr<T> loaded(const QByteArray& bytes, bool* ok)
{
    auto item = std::make_unique<T>();
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item->load(s);
    *ok = s.status() == QDataStream::Ok;
    return item;
}

// Hands `read` 300 damaged copies of the record: cut short or with bytes
// overwritten, the same for every run of a seed.
inline void damaged(
    const QByteArray& bytes, quint32 seed, const std::function<void(const QByteArray&)>& read)
{
    QRandomGenerator rng(seed);
    for (int round = 0; round < 300; ++round) {
        QByteArray bad = bytes;
        if (round % 3 == 0)
            bad.truncate(int(rng.bounded(bytes.size())));
        else
            for (int k = 0; k < 4; ++k)
                bad[int(rng.bounded(bad.size()))] = char(rng.bounded(256));
        read(bad);
    }
}

} // namespace RecordStream
