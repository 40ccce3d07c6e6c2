#pragma once

#include <QColor>
#include <QDataStream>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QGraphicsItem;
class QItemGroup;

// The picture of a move track or QR code: a project picture (source 0, or 2
// drawn alike), a gallery SVG file or built-in resource (source 1), any
// other source a plain rectangle. The spare fields are carried unread.
struct ControlPicture
{
    qint32 nPicSource = 1;
    QString sPicName;
    qint32 nSpare1 = 0;
    qint32 nSpare2 = 0;
    QColor spareColor;

    bool operator==(const ControlPicture& o) const
    {
        return nPicSource == o.nPicSource && sPicName == o.sPicName && nSpare1 == o.nSpare1
            && nSpare2 == o.nSpare2 && spareColor == o.spareColor;
    }
};

void writeControlPicture(QDataStream& stream, const ControlPicture& picture);
// False (stream marked corrupt) on a short or malformed record.
bool readControlPicture(QDataStream& stream, ControlPicture& picture);

namespace ControlPictures {

// The file of a gallery picture text in this installation and interface
// language; resources come back as they are, a picture the installation
// lacks as its stand-in.
QString galleryFile(const QString& stored);

// What a picture child became.
enum class Made { Ok, Missing, Unreadable };

// A new picture child of `size` for the picture: a project picture, a
// gallery SVG or a rectangle (alpha, colour). Null with Missing when the
// project lacks the picture (a gallery picture this installation lacks
// gives its stand-in), with Unreadable when its bytes draw nothing.
QGraphicsItem* make(const ControlPicture& picture, const QSizeF& size, int alpha,
    const QColor& colour, Made* result);

// Puts `made` in the place of the control's picture child at `at`; the old
// child is destroyed.
void replace(QItemGroup* control, QGraphicsItem* made, const QPointF& at);

} // namespace ControlPictures
