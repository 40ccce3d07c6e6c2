#pragma once

#include "editor/screenscript.h"
#include "macros/macrobinding.h"

#include <QDialog>
#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// One macro row of a screen or pop-up window: which compiled macro, how
// often, how many times, unconditionally or under a trigger bit. Changes
// the caller's rows in place on OK.
class scriptFun : public QDialog
{
    Q_OBJECT
public:
    // mode 1 appends a row, mode 0 changes the row at index.
    scriptFun(int mode, int index, QVector<ScreenScript>* rows, const MacroBinding& binding,
        QWidget* parent = nullptr);

    QComboBox* comboBox_type = nullptr;
    QLineEdit* lineEdit_addr = nullptr;
    QSpinBox* spinBox_freq = nullptr;
    QSpinBox* spinBox_count = nullptr;
    QComboBox* comboBox_name = nullptr;

public slots:
    void on_comboBox_type_currentIndexChanged(int index);
    void on_pushButton_addr_clicked();
    void on_pushButton_sure_clicked();
    void on_add_macro();

private:
    int m_mode;
    int m_index;
    QVector<ScreenScript>* m_rows;
    MacroBinding m_binding;
    AddrInfo m_address;
    QLabel* m_addrLabel = nullptr;
    QPushButton* m_addrButton = nullptr;
};
