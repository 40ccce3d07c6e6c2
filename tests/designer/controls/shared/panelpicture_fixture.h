#pragma once

// The panel's frame next to the designer's own picture of the same screen,
// both in the pixels the panel shows: what the designer shows of a control
// is compared with what the panel shows in its place.
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

class QGraphicsItem;
class ZudDrawScene;

namespace PanelPicture {

// The picture in the panel's pixels: every colour cut to RGB565 by the
// compile's own conversion and widened as the panel's frame buffer widens it.
QImage panelPixels(const QImage& picture);

// The scene as the editor's view paints it (nothing selected), in panel
// pixels, of the scene's size.
QImage designerPicture(ZudDrawScene* scene);

// Where the control shows in the designer's picture: every pixel that the
// scene changes when the control is hidden, together with its rectangle.
QRect footprint(ZudDrawScene* scene, QGraphicsItem* control);

// The panel's frame buffer, of the size from its top-left.
QImage panelFrame(const QSize& size);

// Picture `index` of a part of the running screen as the panel unpacked it
// (the part's width and height, its pictures one after another), or a null
// picture when the panel holds no such picture.
QImage partPicture(int part, int index = 0);
// The part's place on the panel: its record's rectangle.
QRect partRect(int part);

// A part of the region where the two pictures may differ, and how many of
// its pixels may: the panel draws there what the designer does not.
struct Allowance
{
    QRect area;
    int pixels = 0;
};

struct Difference
{
    int pixels = 0; // differing pixels outside every allowance
    QRect box; // where they lie
    int allowedPixels = 0; // differing pixels inside the allowances
    int worstAllowance = -1; // the allowance exceeded most, -1 none
};

// The pixels of `region` where the designer's picture and the panel's differ.
Difference compare(const QImage& designer, const QImage& panel, const QRect& region,
    const QVector<Allowance>& allowances = {});
// A message that says where the pictures differ, or an empty one when they
// agree within the allowances.
QString disagreement(const Difference& d, const QVector<Allowance>& allowances);

// The pixels of the box in the panel's frame whose colour passes the test.
int count(const QRect& box, bool (*is)(QRgb rgb));
bool reddish(QRgb rgb);
bool greenish(QRgb rgb);
bool dark(QRgb rgb);

// With PW_SHOT_DIR set, the region of both pictures and their difference
// (red where they differ) side by side, enlarged, as <name>.png.
void saveSideBySide(
    const QString& name, const QImage& designer, const QImage& panel, const QRect& region);

// With PW_SHOT_DIR set, the picture (the panel's 800 x 480 frame when none
// is given) is kept there as <name>.png.
void save(const QString& name, const QImage& picture = {});

} // namespace PanelPicture
