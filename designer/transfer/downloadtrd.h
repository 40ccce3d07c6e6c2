#pragma once

#include <QThread>

// The USB download worker.
class downloadTrd : public QThread
{
    Q_OBJECT
public:
    explicit downloadTrd(QObject* parent = nullptr)
        : QThread(parent)
    {
    }

protected:
    void run() override {}
};
