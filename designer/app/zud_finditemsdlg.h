#pragma once

#include <QDialog>
#include <memory>

class DialogScaler;
class QGraphicsItem;
namespace Ui {
class Zud_FindItemsDlg;
}

// The control usage table: every top-level item of every screen and pop-up
// window (or of one screen) with its kind, position and size. A row click
// shows the item's screen and selects the item.
class Zud_FindItemsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit Zud_FindItemsDlg(QWidget* parent = nullptr);
    ~Zud_FindItemsDlg() override;

    // Kind name of an item by its type number; a group's display name.
    static QString itemKindName(QGraphicsItem* item);
    int messageDisplayTotal() const { return m_messageTotal; }
    int mode() const { return m_mode; }

    Ui::Zud_FindItemsDlg* ui = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_m_table_cellClicked(int row, int column);
    void on_m_sheetcmb_currentTextChanged(const QString& text);
    void on_m_radio1_clicked();
    void on_m_radio2_clicked();

private:
    void fillTable();
    int countSameKind(int sceneIndex, QGraphicsItem* item, const QString& kindName) const;
    QString totalText(bool atOpening) const;

    std::unique_ptr<DialogScaler> m_scaler;
    bool m_ready = false;
    int m_messageTotal = 0;
    int m_mode = 0;
};
