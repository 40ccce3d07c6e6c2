#pragma once

#include "editor/screenscript.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

class ZudDrawScene;

// What the form holds, in the scene's own terms.
struct SceneForm
{
    QString name;
    int number = 0;
    int direction = 1;
    QColor backColor;
    QColor foreColor;
    int pattern = 0;
    int backMode = 0; // 0 colour, 1 picture
    int pictureSource = 3;
    QString pictureName;
    QList<ScreenScript> scripts;
    // Screens.
    bool slide = false;
    bool sides[4] = {}; // left, right, up, down
    QString targets[4];
    int slideDistance = 50;
    // Windows.
    bool centred = true;
    QPoint position;
    QSize size { 240, 180 };
    bool closeButton = true;
};

// Writes a screen or window form into a scene (name, number text, kind,
// background, scripts; screens: direction and page turning; windows:
// position, size and close button). The scene rectangle is the caller's.
void writeScreenForm(ZudDrawScene* scene, const SceneForm& form);
void writeWindowForm(ZudDrawScene* scene, const SceneForm& form);

// The attributes a copy takes from its source.
void copyScreenSettings(const ZudDrawScene& source, ZudDrawScene* copy);
void copyWindowSettings(const ZudDrawScene& source, ZudDrawScene* copy);
