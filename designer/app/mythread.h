#pragma once

#include <QThread>

// Start-up yields the processor once before the window is shown.
class MyThread : public QThread
{
    Q_OBJECT
protected:
    void run() override
    {
        QThread::sleep(0);
        QThread::sleep(0);
    }
};
