#pragma once

#include <QWidget>

class DataDisplayItem;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
struct ValueBaseAttr;
struct ValueShowAttr;

// The keyboard page ("Other") of the data display dialog: whether an input
// opens one of the project's custom keyboards instead of the panel's own
// keypad, where it opens, and the upload and modify options. The keyboard
// list and the position ranges are those of the project when the page is made.
class ValueOtherWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ValueOtherWidget(QWidget* parent = nullptr);

    // Null: the page of a new control.
    void loadItem(DataDisplayItem* item);
    // Both store every value, hidden ones too; false after the message that
    // a custom keyboard is wanted but none is chosen.
    bool saveTo(ValueBaseAttr& record);
    bool Save(ValueShowAttr& record);
    void setPageEnabled(bool keyboardShown, bool modifyShown);

    QCheckBox* checkBox_autoUpload = nullptr;
    QGroupBox* groupBox_KeyBoard = nullptr;
    QCheckBox* checkBox_useKeyBoard = nullptr;
    QCheckBox* checkBox_Modify = nullptr;
    QLabel* label_KeyId = nullptr;
    QComboBox* comboBox_KeyIId = nullptr;
    QGroupBox* groupBox_KeyPos = nullptr;
    QSpinBox* spinBox_X = nullptr;
    QSpinBox* spinBox_Y = nullptr;

public slots:
    void on_checkBox_useKeyBoard_clicked(bool checked);

private:
    template <typename Record> bool save(Record& record);
    template <typename Record> void load(const Record& record);
};
