#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QSize>
#include <memory>

class DialogScaler;
class QDialog;
class QWidget;

// The scaler of a transfer dialog laid out at fixed pixel positions, owned
// by the dialog: the widgets are recorded at the designed size, and every
// resize of the dialog re-applies them and fixes the dialog at the designed
// size times the DPI factor. The size comes from the design, never from the
// current size, so that the resize that fixing the size causes does not
// grow the dialog again.
class TransferDialogScale : public QObject
{
public:
    // The dialog has its designed size and all its widgets.
    explicit TransferDialogScale(QDialog* dialog);
    ~TransferDialogScale() override;

    float factor() const;
    // Moves widgets and sets the dialog's size, both in design pixels: for a
    // dialog that makes room for a text only known once it is shown.
    void redesign(const QList<QPair<QWidget*, QRect>>& widgets, const QSize& design);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resized();

    QDialog* m_dialog;
    QSize m_design;
    std::unique_ptr<DialogScaler> m_scaler;
};
