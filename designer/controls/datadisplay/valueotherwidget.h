#pragma once

#include <QWidget>

class DataDisplayItem;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;
struct ValueBaseAttr;
struct ValueShowAttr;

// The keyboard page ("Other") of the data display dialog: the keyboard an
// input opens, where it opens, and the upload and modify options.
class ValueOtherWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ValueOtherWidget(QWidget* parent = nullptr);

    void loadItem(DataDisplayItem* item);
    // False after the message that a custom keyboard needs a name.
    bool saveTo(ValueBaseAttr& record);
    bool Save(ValueShowAttr& record);
    void setPageEnabled(bool enabled, bool buttonState);

    QCheckBox* checkBox_autoUpload = nullptr;
    QCheckBox* checkBox_useKeyBoard = nullptr;
    QComboBox* comboBox_KeyIId = nullptr;
    QGroupBox* groupBox_KeyPos = nullptr;
    QSpinBox* spinBox_X = nullptr;
    QSpinBox* spinBox_Y = nullptr;
    QCheckBox* checkBox_Modify = nullptr;

private:
    template <typename Record> bool save(Record& record);
    template <typename Record> void load(const Record& record);
};
