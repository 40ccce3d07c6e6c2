#pragma once

#include "controls/common/macropicker.h"
#include "controls/dropdown/dropdownitem.h"
#include "editor/controlpreviewdialog.h"

#include <memory>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class SecurityWidget;

// The drop-down list's property dialog: the list's look, its word and
// macro, the table of entries and the permissions. It builds a new item on
// OK; the edited one stays as it was.
class DropDownListDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    DropDownListDlg(QGraphicsItem* item, QWidget* parent);
    ~DropDownListDlg() override;

    DropDownListItem* resultItem() const { return m_result.get(); }
    // The working copy of the list the form shows.
    const DropDownListAttr& working() const { return m_attr; }

    QSpinBox* spinBox = nullptr;
    QPushButton* back_color_btn = nullptr;
    QPushButton* text_color_btn = nullptr;
    QSpinBox* fontSize_spinBox = nullptr;
    QComboBox* alignment_comboBox = nullptr;
    QComboBox* direction_comboBox = nullptr;
    QLineEdit* edit_operatingAddr = nullptr;
    QAbstractButton* btn_wordAddr = nullptr;
    QComboBox* comboBox_dataType = nullptr;
    QGroupBox* macro_groupBox = nullptr;
    QComboBox* comboBox_macroIndex = nullptr;
    QPushButton* btn_writeMacro = nullptr;
    QTableWidget* tableWidget = nullptr;

protected:
    void acceptForm() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void buildBasicPage();
    void buildListPage();
    void loadItem(const DropDownListItem* item);
    void setEntryCount(int n);
    void fillTable();
    void cellChanged(QTableWidgetItem* cell);
    void warnBox(const QString& text);

    DropDownListAttr m_attr;
    SecurityWidget* m_security = nullptr;
    MacroPicker m_macros;
    bool m_loaded = false;
    std::unique_ptr<DropDownListItem> m_result;
    // A copy of the list the dialog was opened on: OK keeps its children, at
    // the size and place they have, and restyles them.
    std::unique_ptr<DropDownListItem> m_edited;
};

bool runDropDownDialog(QGraphicsItem* item, QGraphicsItem** result);
