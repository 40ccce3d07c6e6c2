/*
 * Paints the background over the whole scene rectangle, either as a fill, whose brush is chosen by
 * a style number and two colours, or as a picture stretched to fit. A picture comes from a gallery
 * file or from a picture record, and a record without a type falls back to the fill. While a panel
 * picture is drawn, the frame around the scene is left out. One step sets the brush on the painter
 * and the next draws with it, so their order counts.
 */
#include "editor/zuddrawscene.h"

#include "editor/editorhost.h"
#include "items/itemhost.h"
#include "project/projectsettings.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSvgRenderer>

namespace {

// The picture record of a library picture, looked up without counting a use.
PicLibInfo libraryPicture(const ZudDrawScene* scene, bool* found)
{
    *found = true;
    // Without a host the empty record still counts as found, so the caller paints the fill instead
    // of leaving early.
    if (!editorHost())
        return {};
    if (scene->m_sceneKind == 3) {
        const ProjectSettings* settings = editorHost()->projectSettings();
        if (!settings || settings->startImages.isEmpty()) {
            *found = false;
            return {};
        }
        return settings->startImages.first();
    }
    return editorHost()->pictureUses().value(scene->m_backPicture).info;
}

void drawOutline(QPainter* painter, const QRectF& rect)
{
    painter->setPen(QPen(Qt::black));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
}

} // namespace

// Sets the brush only; the caller draws. An empty scene rectangle or an unknown style leaves the
// painter's brush as it was.
void ZudDrawScene::applyBackgroundBrush(QPainter* painter)
{
    const QRectF r = m_sceneRect;
    if (!painter || r.width() <= 0 || r.height() <= 0)
        return;
    const qreal L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
    const QColor back = m_backColor;
    const QColor fore = m_foreColor;
    QLinearGradient linear(L, T, R, B);
    const QPointF centre(L + r.width() * 0.5, T + r.height() * 0.5);
    QRadialGradient radial(centre, r.width() * 0.5, centre);
    // Scenes of kind 0 and 1 count their styles from the solid fill: a stored 0 becomes 1 there,
    // but means no brush in the other kinds.
    const int s = (m_sceneKind == 0 || m_sceneKind == 1) ? m_backStyle + 1 : m_backStyle;
    const auto twoStops = [&](const QColor& first, const QColor& last) {
        linear.setColorAt(0, first);
        linear.setColorAt(1, last);
    };
    const auto symmetric = [&] {
        linear.setColorAt(0, fore);
        linear.setColorAt(0.5, back);
        linear.setColorAt(1, fore);
    };
    switch (s) {
    case 0:
    case 1: {
        QBrush brush = backgroundBrush();
        brush.setColor(back);
        brush.setStyle(s == 0 ? Qt::NoBrush : Qt::SolidPattern);
        painter->setBrush(brush);
        return;
    }
    // Both ends lie at the same height, so the colour changes from left to right only.
    case 2:
        linear.setStart(L, B);
        linear.setFinalStop(R, B);
        twoStops(fore, back);
        break;
    case 3:
        linear.setStart(L, B);
        linear.setFinalStop(R, B);
        symmetric();
        break;
    case 4:
        linear.setStart(R, T);
        linear.setFinalStop(R, B);
        twoStops(fore, back);
        break;
    case 5:
        linear.setStart(R, T);
        linear.setFinalStop(R, B);
        symmetric();
        break;
    case 6:
        linear.setStart(L, T);
        linear.setFinalStop(R, B);
        twoStops(fore, back);
        break;
    case 7:
        linear.setStart(L, T);
        linear.setFinalStop(R, B);
        symmetric();
        break;
    // Runs from back at the bottom left to fore at the top right; case 10 takes the same diagonal
    // from its other end.
    case 8:
        linear.setStart(L, B);
        linear.setFinalStop(R, T);
        twoStops(back, fore);
        break;
    case 9:
        linear.setStart(L, B);
        linear.setFinalStop(R, T);
        symmetric();
        break;
    case 10:
        linear.setStart(R, T);
        linear.setFinalStop(L, B);
        twoStops(back, fore);
        break;
    case 11:
        linear.setStart(L, T);
        linear.setFinalStop(R, B);
        twoStops(back, fore);
        break;
    // The radius is half the width. In a scene of 800 by 480 it is 400, and the corners, about 466
    // from the centre, take plain fore.
    case 12:
        radial.setColorAt(0, back);
        radial.setColorAt(1, fore);
        painter->setBrush(QBrush(radial));
        return;
    default:
        return;
    }
    painter->setBrush(QBrush(linear));
}

void ZudDrawScene::drawBackground(QPainter* painter, const QRectF&)
{
    const QRectF r = m_sceneRect;
    const bool framed = !m_drawingPanelPicture;
    const auto outline = [&] {
        if (framed)
            drawOutline(painter, r);
    };
    // The fill alone in a panel picture: every pixel takes the fill.
    const auto fill = [&] {
        if (!framed)
            painter->setPen(Qt::NoPen);
        painter->drawRect(r);
    };
    // The outline goes first because it clears the brush; it also leaves the black pen with which
    // a framed fill is drawn.
    const auto missingPicture = [&] {
        outline();
        applyBackgroundBrush(painter);
        fill();
    };
    if (m_backMode == 0) {
        applyBackgroundBrush(painter);
        fill();
    } else if (m_backMode == 1) {
        if (m_backPictureSource == 1) {
            // Gallery pictures are read from the gallery folders only; one
            // this installation lacks shows its stand-in.
            if (!m_backFileKnown || m_backFileOf != m_backPicture) {
                // An empty answer is kept too, so the lookup runs once per picture name and not at
                // each repaint.
                m_backFileKnown = true;
                m_backFileOf = m_backPicture;
                m_backFile = ItemHost::galleryFile(m_backPicture);
            }
            const QString& file = m_backFile;
            if (!file.isEmpty()) {
                QSvgRenderer svg(file);
                if (svg.isValid())
                    svg.render(painter, r);
            }
            outline();
        } else if (m_backPictureSource == 0 || m_backPictureSource == 4) {
            bool found = true;
            const PicLibInfo info = libraryPicture(this, &found);
            if (!found)
                return; // a start-up logo scene without logo draws nothing
            const QString type = info.sType.toUpper();
            if (type.isEmpty()) {
                missingPicture();
            } else {
                if (type == QLatin1String("TPX") || type == QLatin1String("SVG")) {
                    QSvgRenderer svg(info.data);
                    if (svg.isValid())
                        svg.render(painter, r);
                } else {
                    const QImage image = QImage::fromData(info.data, type.toLatin1().constData());
                    // A side below half a unit rounds to 0, which leaves no size to scale to.
                    if (!image.isNull() && qRound(r.width()) > 0 && qRound(r.height()) > 0) {
                        painter->drawImage(r,
                            image.scaled(qRound(r.width()), qRound(r.height()),
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                    }
                }
                // Drawn after the picture so that it stays on top; data that cannot be read leaves
                // the outline alone.
                outline();
            }
        } else {
            missingPicture();
        }
    }
    // The base class fills r with the scene's own backgroundBrush(), on top of what was painted
    // above, unless the style of that brush is NoBrush.
    QGraphicsScene::drawBackground(painter, r);
}
