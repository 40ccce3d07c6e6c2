#pragma once

#include "editor/controlpreviewdialog.h"

#include <QList>
#include <memory>

class QCheckBox;
class QComboBox;
class QGraphicsItem;
class QGraphicsScene;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableItem;

// The table's property dialog: counts, lines, line type, colours and
// transparency, with a preview rebuilt on every change. OK fills the last
// preview table, which the caller copies onto the screen.
class Table : public ControlPreviewDialog
{
    Q_OBJECT
public:
    Table(QGraphicsItem* item, QWidget* parent);
    ~Table() override;

    QTableItem* resultItem() const { return tableItem; }

    QSpinBox* rows = nullptr; // m_hnumberspin
    QSpinBox* columns = nullptr; // m_Vnumberspin
    QComboBox* lineType = nullptr;
    QCheckBox* horizontal = nullptr;
    QCheckBox* vertical = nullptr;
    QCheckBox* border = nullptr;
    QSpinBox* transparency = nullptr;
    QPushButton* lineColour = nullptr;
    QPushButton* borderColour = nullptr;
    QPushButton* backColour = nullptr;
    QLabel* borderLabel = nullptr;

    // Rebuilds the preview table from the page.
    void buildPreview();

protected:
    void acceptForm() override;

private:
    void buildPage();
    void initDefaults();
    void loadItem(QTableItem* source);
    void showBorderRow();

    QGraphicsScene* previewScene = nullptr;
    QTableItem* tableItem = nullptr;
    // What the page does not show, kept from the edited table.
    std::unique_ptr<QTableItem> m_edited;
    QList<qreal> vLinePositions;
    QList<qreal> hLinePositions;
    bool bLiveUpdate = false;
};

bool runTableDialog(QGraphicsItem* item, QGraphicsItem** result);
