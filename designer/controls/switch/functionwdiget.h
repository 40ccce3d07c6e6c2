#pragma once

#include "controls/common/staterecords.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

// The function switch page: one of the panel's built-in functions, its
// variant and, for the keyboard component, the key.
class FunctionWdiget : public QWidget
{
    Q_OBJECT
public:
    explicit FunctionWdiget(QWidget* parent = nullptr);

    void load(const FunctionOperation& record);
    bool save();
    const FunctionOperation& record() const { return m_record; }
    // The 36 texts of the variant lists of one function (empty for the others).
    static QStringList variants(int functionCode);

    QComboBox* combo_Funciton = nullptr;
    QComboBox* combo_Type = nullptr;
    QLabel* label_2 = nullptr;
    QFrame* frameKeyBorad = nullptr;
    QButtonGroup* buttonGroup_kb = nullptr;
    QLineEdit* lineEdit_ASCII = nullptr;

private slots:
    void on_combo_Funciton_currentIndexChanged(int index);

private:
    void updateKeyFrame(int type);
    int languageCount() const;

    FunctionOperation m_record;
};
