#pragma once

#include <QDialog>
#include <QRect>

class DialogScaler;
class QGraphicsView;
class QPushButton;
class QTabWidget;

// The frame of a text control's property dialog: its pages in tabs, a
// preview of the control beside them and the OK, Cancel and Help buttons.
// Cancel closes, Help opens the kind's topic, OK runs acceptForm().
class ControlPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    QTabWidget* tabWidget = nullptr;
    QGraphicsView* previewView = nullptr;
    QPushButton* accept = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;

protected:
    // Where the parts of the frame sit. The buttons start at `firstButton`
    // and follow each other `buttonStep` apart, in the order OK, Cancel,
    // Help or, with `helpBeforeCancel`, OK, Help, Cancel.
    struct Frame
    {
        const char* name;
        QSize size;
        QRect tabs;
        QRect previewBox;
        QRect firstButton;
        int buttonStep;
        bool helpBeforeCancel;
    };

    // `kind`: the control kind whose help topic the Help button opens.
    ControlPreviewDialog(int kind, QWidget* parent);
    // Builds the frame at its fixed size; the kind adds its pages next.
    void buildFrame(const Frame& frame);
    // Records the finished form for scaling; called once the pages are in.
    void finishForm();
    virtual void acceptForm() = 0;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_kind;
    DialogScaler* m_scaler = nullptr;
};
