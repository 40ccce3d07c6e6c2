// The static text's 640-byte record in the control record file, and its
// picture as the panel's picture folder names it.
#include "controls/statictext/statictextitem.h"

#include "base/apppaths.h"
#include "items/controlrecord.h"

#include <QDateTime>
#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <memory>

using namespace ControlRecord;

// The record starts as zeros, so whatever is not written below reads as 0. The count at 258 must
// match the pictures that textPictures() plans: three languages give 3 here and three render steps
// there.
QByteArray StaticTextItem::compileRecord(const ControlCompileInput& in) const
{
    QByteArray r(kSize, '\0');
    // A static text runs no macro.
    putBytes(r, 0, head(*this, m_security, ItemIds::KindStaticText, false, -1, in), kHeadSize);
    putI16(r, 256, 0);
    // One picture per language follows in the picture file.
    putI16(r, 258, qint16(in.languageCount));
    return r;
}

// Draws a clone in a scene of its own, so the item stays in its scene untouched. A bounding
// rectangle less than one unit wide or high truncates to 0, gives a null image and ends with an
// empty path.
QString StaticTextItem::renderToPanelPicture(int index, const QDateTime& now)
{
    std::unique_ptr<QGraphicsItem> copy(Clone());
    if (!copy)
        return QString();
    QGraphicsScene scene;
    scene.addItem(copy.get());
    const QRectF source = copy->sceneBoundingRect();
    QImage picture(int(source.width()), int(source.height()), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        scene.removeItem(copy.get());
        return QString();
    }
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        scene.render(
            &painter, QRectF(picture.rect()), source.adjusted(0, 0, 1, 1), Qt::IgnoreAspectRatio);
    }
    // A scene deletes the items it still holds, and this one is destroyed before the unique_ptr.
    // Without the removal the copy would be deleted twice.
    scene.removeItem(copy.get());
    const QDir folder(AppPaths::resourceDir());
    const int pictures = int(
        folder
            .entryList({ QStringLiteral("*.JPEG"), QStringLiteral("*.gif"), QStringLiteral("*.png"),
                           QStringLiteral("*.bmp"), QStringLiteral("*.jpg") },
                QDir::Files)
            .size());
    // Index 2 with 7 pictures in the folder ends the name in "2_7.png". Each saved picture raises
    // the count, which keeps names apart within the same second.
    const QString name = now.toString(QStringLiteral("yyMMddhhmmss")) + QString::number(index)
        + QLatin1Char('_') + QString::number(pictures) + QStringLiteral(".png");
    if (!picture.save(folder.filePath(name), "PNG"))
        return QString();
    return QStringLiteral("/data/data/com.android.Telmoorhmi/pictures/") + name;
}
