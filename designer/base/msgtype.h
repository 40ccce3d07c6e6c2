#pragma once

#include <QMetaType>

class QGraphicsItem;

// Kind of a message-pane line. Values other than these are shown as information.
enum MSG_TYPE {
    MSG_NORMAL = 0,
    MSG_WARNING = 1,
    MSG_ERROR = 2,
};
Q_DECLARE_METATYPE(MSG_TYPE)

// Jump target of a message-pane line: an item and the position of its scene
// in the main window's scene list (-1 when the writer found none). The writer
// allocates it with new; the pane takes it over and frees it.
struct MsgOutPut
{
    QGraphicsItem* pItem = nullptr;
    int nSceneIndex = -1;
};
