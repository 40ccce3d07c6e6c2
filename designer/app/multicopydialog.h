#pragma once

#include "editor/multicopy.h"

#include <QDialog>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class DialogScaler;

// Asks for the grid of a multiple copy and the address step.
class QMultiCopy : public QDialog
{
    Q_OBJECT
public:
    explicit QMultiCopy(bool english, QWidget* parent = nullptr);
    ~QMultiCopy() override;

    MultiCopy::Grid grid() const;
    // 0 when the addresses stay as they are.
    int addressStep() const;
    // Asked at OK: a message refuses the entries (it is shown and the
    // dialog stays open with them); an empty one accepts.
    void setAcceptCheck(std::function<QString(const QMultiCopy&)> check);

    QSpinBox* Column = nullptr;
    QSpinBox* Column_Interval = nullptr;
    QSpinBox* Row = nullptr;
    QSpinBox* Row_Interval = nullptr;
    QCheckBox* if_Increse_Address = nullptr;
    QSpinBox* Increse_Interval = nullptr;
    QRadioButton* Increse_Right = nullptr;
    QRadioButton* Increse_Down = nullptr;

public slots:
    void on_if_Increse_Address_clicked(bool checked);
    void on_OK_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_stepLabel = nullptr;
    QButtonGroup* m_direction = nullptr;
    std::function<QString(const QMultiCopy&)> m_acceptCheck;
    std::unique_ptr<DialogScaler> m_scaler;
    QSize m_baseSize;
};
