#pragma once

#include "project/piclibinfo.h"

#include <QColor>
#include <QDialog>
#include <QMap>
#include <QVector>
#include <memory>

class DialogScaler;
class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidgetItem;
class ZudDrawScene;

// The property dialog of a custom keyboard: name, number, background and
// size. Nothing reaches the keyboard before OK; OK writes the keyboard,
// retitles its tree node and fits its items to the new size.
class UserKeyboardProperty : public QDialog
{
    Q_OBJECT
public:
    // `keyboard` is one of `scenes`; `node` (may be null) is its tree node.
    UserKeyboardProperty(ZudDrawScene* keyboard, const QVector<ZudDrawScene*>& scenes,
        QTreeWidgetItem* node, QWidget* parent = nullptr);
    ~UserKeyboardProperty() override;

    // The names of the keyboard types 3 to 6 in the interface language.
    static QMap<int, QString> keyboardTypeNames(bool english);
    // Gives the keyboard the new size and moves, resizes and refits its
    // items in proportion; false (nothing changed) for an empty size.
    static bool rescaleItems(ZudDrawScene* keyboard, int newWidth, int newHeight);

    void loadFromScene();
    void rescaleKeyboardItems();

    QLineEdit* lineEdit_KeyName = nullptr;
    QSpinBox* spinBox_Num = nullptr;
    QComboBox* comboBox_dataType = nullptr;
    QGroupBox* groupBox_back = nullptr;
    QRadioButton* rbtn_default = nullptr;
    QRadioButton* rbtn_bitmap = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QLabel* label_backColor = nullptr;
    QPushButton* pbtn_backColor = nullptr;
    QLabel* label_fontColor = nullptr;
    QPushButton* pbtn_fontColor = nullptr;
    QLabel* label_style = nullptr;
    QComboBox* comboBox_style = nullptr;
    QLineEdit* lineEdit_picPath = nullptr;
    QPushButton* pbtn_picpLib = nullptr;
    QPushButton* pbtn_picSysLib = nullptr;
    QGroupBox* groupBox_KeySize = nullptr;
    QSpinBox* spinBox_KeyW = nullptr;
    QSpinBox* spinBox_KeyH = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    int pictureSource() const { return m_pictureSource; }
    QColor backColor() const { return m_backColor; }
    QColor foreColor() const { return m_foreColor; }

public slots:
    void slotSetWindowStyleType(int type);
    void on_pbtn_backColor_clicked();
    void on_pbtn_fontColor_clicked();
    void on_pbtn_picSysLib_clicked();
    void on_pbtn_picpLib_clicked();
    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    bool refuse(const QString& message);
    static void showColour(QPushButton* button, const QColor& colour);
    bool chooseColour(QPushButton* button, QColor& colour);

    ZudDrawScene* m_keyboard;
    QVector<ZudDrawScene*> m_scenes;
    QTreeWidgetItem* m_node;
    std::unique_ptr<DialogScaler> m_scaler;
    PicLibInfo m_picture;
    int m_pictureSource = 0;
    QColor m_backColor;
    QColor m_foreColor;
};
