#pragma once

#include <QDialog>
#include <QRect>
#include <QRectF>

class QDialogButtonBox;
class QGraphicsView;
class QPushButton;
class QTabWidget;

// The frame of every control's property dialog: its pages in tabs, a
// preview of the control beside them and OK, Cancel and Help. OK runs
// acceptForm(), Cancel rejects, Help runs showHelp().
class ControlPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    QTabWidget* tabWidget = nullptr;
    QGraphicsView* previewView = nullptr;
    QPushButton* accept = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
    // Set when the frame's buttons are one standard button box.
    QDialogButtonBox* buttonBox = nullptr;

protected:
    // Where the parts of the frame sit and what they are called.
    struct Frame
    {
        const char* name = "";
        QSize size;
        QRect tabs;
        const char* previewBoxName = "groupBox_preview";
        QRect previewBox;
        // The view inside the preview box.
        const char* viewName = "MainView";
        QRect view;
        // Push buttons named by `buttonNames` (OK, Cancel, Help): the first
        // at `firstButton`, each next `buttonStep` further right, in the
        // order OK, Cancel, Help or, with `helpBeforeCancel`, OK, Help,
        // Cancel. With `buttonBox`, one standard button box named
        // "buttonBox" at `firstButton` instead.
        QRect firstButton;
        int buttonStep = 0;
        bool helpBeforeCancel = false;
        const char* buttonNames[3] = { "accept", "cancel", "help" };
        bool buttonBox = false;
    };

    // `kind`: the control kind whose help topic the Help button opens.
    ControlPreviewDialog(int kind, QWidget* parent);
    // Builds the frame at its fixed size; the kind adds its pages next.
    void buildFrame(const Frame& frame);
    virtual void acceptForm() = 0;
    // Opens the help topic of the kind given at construction.
    virtual void showHelp();
    // The preview view shows `shown` (in scene coordinates) whole and without
    // scroll bars: at the screen's factor, scaled down where it is larger.
    void fitPreview(const QRectF& shown);

private:
    int m_kind;
};
