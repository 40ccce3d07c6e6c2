#pragma once

#include "controls/common/macropicker.h"
#include "controls/mfbtn/mfbtnitem.h"

#include "editor/controlpreviewdialog.h"

#include <QGraphicsScene>

class ExteriorWidget;
class QCheckBox;
class QComboBox;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SecurityWidget;

// The property dialog of the multi-function button: its operation list and
// editors, the macro, the appearance and permission pages and a preview.
class MFBtnDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    explicit MFBtnDlg(QGraphicsItem* item = nullptr, QWidget* parent = nullptr);
    ~MFBtnDlg() override;

    MfBtnItem* item() const { return m_item; }
    const QVector<MfBtnOperation>& operations() const { return m_operations; }
    QString rowText(const MfBtnOperation& op) const;

    QGraphicsView* view = nullptr; // the frame's preview view
    QGroupBox* group_macro = nullptr;
    QComboBox* combo_macroIndex = nullptr;
    QLabel* label_5 = nullptr;
    QPushButton* btn_new = nullptr;
    QPushButton* pushButton_del = nullptr;
    QListWidget* listWidget = nullptr;
    QGroupBox* groupBox = nullptr;
    QLineEdit* edit_operatingAddr = nullptr;
    QComboBox* comboBox_operateType = nullptr;
    QCheckBox* checkBox_autoLoadB = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QComboBox* comboBox_operType = nullptr;
    QLabel* label_16 = nullptr;
    QComboBox* comboBox_ScreenIndex = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QLineEdit* edit_operatingAddr_2 = nullptr;
    QComboBox* comboBox_dataType = nullptr;
    QComboBox* comboBox_operateType_2 = nullptr;
    QLabel* label_14 = nullptr;
    QLineEdit* edit_value = nullptr;
    QCheckBox* checkBox_autoLoadW = nullptr;
    ExteriorWidget* exteriorPage = nullptr;
    SecurityWidget* securityPage = nullptr;

private slots:
    void on_group_macro_clicked(bool checked);
    void on_btn_new_clicked();
    void on_pushButton_bit_clicked();
    void on_pushButton_pic_clicked();
    void on_pushButton_word_clicked();
    void on_pushButton_del_clicked();
    void on_listWidget_currentRowChanged(int row);
    void on_edit_operatingAddr_editingFinished();
    void on_btn_bitAddr_clicked();
    void on_comboBox_operateType_currentIndexChanged(int index);
    void on_checkBox_autoLoadB_clicked(bool checked);
    void on_checkBox_autoLoadW_clicked(bool checked);
    void on_edit_operatingAddr_2_editingFinished();
    void on_btn_wordAddr_clicked();
    void on_comboBox_dataType_currentIndexChanged(int index);
    void on_comboBox_operateType_2_currentIndexChanged(int index);
    void on_edit_value_editingFinished();
    void on_comboBox_operType_currentIndexChanged(int index);
    void on_comboBox_ScreenIndex_currentIndexChanged(int index);

protected:
    // OK: checks every operation and the macro, then writes the pages into
    // the dialog's item.
    void acceptForm() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void buildForm();
    void loadFromItem(MfBtnItem* candidate);
    MfBtnOperation* current();
    void appendOperation(const MfBtnOperation& op);
    void updateRowText(int row);
    void enableEditor(int kind);
    bool limitReached();
    bool hasOtherUserInput(int except) const;
    // Tells that `value` did not fit the operation's data type and what
    // the operation took instead.
    void sayValueFitted(double value, const MfBtnOperation& op);
    // OK checks every operation's address again.

    QStringList m_coilNames;
    QStringList m_wordNames;
    QStringList m_screenNames;
    QVector<MfBtnOperation> m_operations;
    QGraphicsScene m_preview;
    MacroPicker m_macros;
    MfBtnItem* m_item = nullptr;
    // While a row is loaded into the editors: their slots write back what
    // was read.
    bool m_loadingRow = false;
};

bool runMfBtnDialog(QGraphicsItem* item, QGraphicsItem** result);
