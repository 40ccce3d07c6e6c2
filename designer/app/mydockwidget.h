#pragma once

#include <QDockWidget>

// A dock that reports its close with its number: 1 project dock, 2 message
// dock, 3 tool-box dock.
class myDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit myDockWidget(QWidget* parent = nullptr)
        : QDockWidget(parent)
    {
    }
    explicit myDockWidget(const QString& title, QWidget* parent = nullptr)
        : QDockWidget(title, parent)
    {
    }

    int nDockId = 0;

signals:
    void dockWidgetClose(int nDock);

protected:
    void closeEvent(QCloseEvent* event) override
    {
        emit dockWidgetClose(nDockId);
        QDockWidget::closeEvent(event);
    }
};
