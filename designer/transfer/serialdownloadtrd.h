#pragma once

#include <QThread>

// The serial download worker.
class SerialDownLoadTrd : public QThread
{
    Q_OBJECT
public:
    explicit SerialDownLoadTrd(QObject* parent = nullptr)
        : QThread(parent)
    {
    }

protected:
    void run() override {}
};
