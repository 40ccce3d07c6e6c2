#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

class ZudDrawScene;

// The built-in shape library ("android_new.sk"): a count and that many
// scenes in the library layout. Shipped data, but read like any outside
// file: bounded, checked record by record; a damaged file loads nothing.
namespace ShapeLibrary {

constexpr int kMaxScenes = 256;
constexpr int kSceneWidth = 618;
constexpr int kSceneHeight = 1000;

QByteArray encode(const QVector<ZudDrawScene*>& scenes);
// On success `out` holds the prepared scenes (owned by the caller).
bool decode(const QByteArray& data, QVector<ZudDrawScene*>* out, QString* error);
// Items inside the library rectangle become selectable, fixed, unselected,
// and the shapes lose their handles.
void prepare(ZudDrawScene* scene);

} // namespace ShapeLibrary
