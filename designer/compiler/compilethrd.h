#pragma once

#include "base/msgtype.h"

#include <QThread>

class QItemGroup;

// The compile worker.
class CompileThrd : public QThread
{
    Q_OBJECT
public:
    explicit CompileThrd(QObject* parent = nullptr)
        : QThread(parent)
    {
    }

signals:
    void SignalStartDownload();
    void SignalStartsimulator();
    void SignalStartOnSimulator();
    void message(QString text, MSG_TYPE kind);
    void SignalCompile(int sceneIndex, int pass);
    void WriteLogoScreenMap();
    void RenderItem(QItemGroup* item, int sceneIndex, int pictureIndex, bool whole);
    void ItemChangeAll(QItemGroup* item, int state, int language);
    void ItemChangePic(QItemGroup* item, int state, int language);
    void moreSingleWidgetLen(int sceneIndex);

protected:
    void run() override {}
};
