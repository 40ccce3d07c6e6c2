#pragma once

#include <QString>

// What a transfer knows of a panel model: how the panel answers on USB,
// which firmware file it runs and which simulation programs stand for it.
// The layer that holds the model catalogue fills it.
struct PanelTarget
{
    int usbType = 0;
    int device = 0;
    QString firmwareFile;
    QString offlineProgram;
    QString onlineProgram;
};
