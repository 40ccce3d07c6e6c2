/*
 * Writes the settings of a screen or window into a scene, either from a filled-in form or from
 * another scene. The two form writers share writeCommon for what both kinds have, then store what
 * only their own kind has. The two copy functions leave name and number alone, so a copy keeps its
 * own. Items on the scene are not touched by any of these functions.
 */
#include "editor/sceneproperties.h"

#include "editor/scenelistrules.h"
#include "editor/zuddrawscene.h"

namespace {

// Needs a scene that is not null; both callers test that first.
void writeCommon(ZudDrawScene* scene, const SceneForm& form, int kind)
{
    scene->m_name = form.name;
    scene->m_number = SceneListRules::numberText(form.number);
    scene->m_sceneKind = qint8(kind);
    scene->m_backColor = form.backColor;
    scene->m_foreColor = form.foreColor;
    scene->m_backStyle = form.pattern;
    scene->m_backPicture = form.pictureName;
    scene->m_backPictureSource = form.pictureSource;
    scene->m_backMode = form.backMode;
    scene->m_scripts = form.scripts;
    // The scene paints its own fill or picture; its brush is the grid's
    // alone, painted over that: a solid one would hide the picture or the
    // gradient.
    QBrush brush = scene->backgroundBrush();
    // Only the colour of the present brush changes, so its pattern survives. A brush made new from
    // the colour would be solid.
    brush.setColor(form.backColor);
    scene->setBackgroundBrush(brush);
}

} // namespace

void writeScreenForm(ZudDrawScene* scene, const SceneForm& form)
{
    if (!scene)
        return;
    writeCommon(scene, form, SceneListRules::Screen);
    scene->m_displayMode = form.direction;
    scene->m_slideEnabled = form.slide;
    // Sides and targets share one index order, so index 2 is up in both. A target is stored even
    // when its side, or page turning as a whole, is switched off.
    scene->m_slideLeft = form.sides[0];
    scene->m_slideRight = form.sides[1];
    scene->m_slideUp = form.sides[2];
    scene->m_slideDown = form.sides[3];
    scene->m_slideLeftScreen = form.targets[0];
    scene->m_slideRightScreen = form.targets[1];
    scene->m_slideUpScreen = form.targets[2];
    scene->m_slideDownScreen = form.targets[3];
    scene->m_slideDistance = form.slideDistance;
}

void writeWindowForm(ZudDrawScene* scene, const SceneForm& form)
{
    if (!scene)
        return;
    writeCommon(scene, form, SceneListRules::Window);
    scene->m_closeButton = form.closeButton;
    scene->m_centered = form.centred;
    // A centred window keeps the place it had.
    if (!form.centred)
        scene->m_windowPos = form.position;
}

void copyScreenSettings(const ZudDrawScene& s, ZudDrawScene* c)
{
    c->m_backColor = s.m_backColor;
    c->m_foreColor = s.m_foreColor;
    c->m_backStyle = s.m_backStyle;
    c->m_backPicture = s.m_backPicture;
    c->m_backPictureSource = s.m_backPictureSource;
    c->m_displayMode = s.m_displayMode;
    c->m_backMode = s.m_backMode;
    c->m_closeButton = s.m_closeButton;
    c->m_slideEnabled = s.m_slideEnabled;
    c->m_slideDistance = s.m_slideDistance;
    c->m_reservedInt1 = s.m_reservedInt1;
    c->m_reservedFlag = s.m_reservedFlag;
    c->m_scripts = s.m_scripts;
    // The kind is fixed here, so the copy is a screen whatever the source was; copyWindowSettings
    // takes over the source's kind instead.
    c->m_sceneKind = SceneListRules::Screen;
    c->setBackgroundBrush(s.backgroundBrush());
}

void copyWindowSettings(const ZudDrawScene& s, ZudDrawScene* c)
{
    c->m_backColor = s.m_backColor;
    c->m_foreColor = s.m_foreColor;
    c->m_backStyle = s.m_backStyle;
    c->m_backPicture = s.m_backPicture;
    c->m_backPictureSource = s.m_backPictureSource;
    c->m_backMode = s.m_backMode;
    c->m_centered = s.m_centered;
    c->m_windowOption = s.m_windowOption;
    // The copy lands exactly where the source window lies until someone moves it.
    c->m_windowPos = s.m_windowPos;
    c->m_reservedFlag = s.m_reservedFlag;
    c->m_scripts = s.m_scripts;
    c->m_closeButton = s.m_closeButton;
    c->m_sceneKind = s.m_sceneKind;
    c->setBackgroundBrush(s.backgroundBrush());
}
