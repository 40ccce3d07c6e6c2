#pragma once

#include "plc/addressuse.h"

#include <QDialog>
#include <functional>
#include <memory>

class DialogScaler;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// What the address-use table reads of the open project and how it leads to
// a control.
struct AddressUseSource
{
    std::function<AddrUseList()> collect; // the project's uses, rebuilt
    std::function<QStringList()> sceneNames; // by scene index
    std::function<QVector<bool>()> keyboardScenes; // by scene index
    // Shows the control's scene and selects it; checks that the control is
    // still in that scene.
    std::function<void(QGraphicsItem* item, int sceneIndex)> jump;
};

// The address-use table: every use of the project, the uses of one screen,
// or those of one register area or number; CSV export and import.
class DisplayAddressUse : public QDialog
{
    Q_OBJECT
public:
    DisplayAddressUse(AddressUseSource source, QWidget* parent = nullptr);
    ~DisplayAddressUse() override;

    QTableWidget* table() const { return m_table; }
    const AddrUseList& uses() const { return m_list; }
    // The file contents an export writes.
    QByteArray exportBytes() const;
    // Imports file contents; false with the message shown when refused.
    bool importBytes(const QByteArray& bytes);

public slots:
    void on_m_radio1_clicked();
    void on_m_radio2_clicked();
    void on_m_radio3_clicked();
    void on_m_sheetcmb_currentIndexChanged(const QString& text);
    void on_showType_currentIndexChanged(int index);
    void on_keyCombox_currentIndexChanged(int index);
    void on_label_2_textChanged(const QString& text);
    void on_m_table_cellDoubleClicked(int row, int column);
    void on_btnImport_clicked();
    void on_btnExport_clicked();
    void on_cancelBtn_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row
    {
        int record = 0;
        int use = 0;
    };
    void rebuild();
    void fillTable();
    void filterUses(int kind);
    void showCustomControls(bool on);
    QString screenText(const AddrUseRecord& record) const;

    AddressUseSource m_source;
    AddrUseList m_list;
    QStringList m_sceneNames;
    QVector<Row> m_rows;
    int m_nViewMode = 0;
    bool m_bReady = false;
    std::unique_ptr<DialogScaler> m_scaler;

    QTableWidget* m_table = nullptr;
    QRadioButton* m_radio1 = nullptr;
    QRadioButton* m_radio2 = nullptr;
    QRadioButton* m_radio3 = nullptr;
    QComboBox* m_sheetcmb = nullptr;
    QComboBox* m_showType = nullptr;
    QComboBox* m_keyCombox = nullptr;
    QLabel* m_label = nullptr;
    QLineEdit* m_label2 = nullptr;
};
