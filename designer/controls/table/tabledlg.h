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

    QTableItem* resultItem() const { return m_result; }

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

    QGraphicsScene* m_scene = nullptr;
    QTableItem* m_result = nullptr;
    // What the page does not show, kept from the edited table.
    std::unique_ptr<QTableItem> m_edited;
    QList<qreal> m_vPositions;
    QList<qreal> m_hPositions;
    bool m_live = false;
};

bool runTableDialog(QGraphicsItem* item, QGraphicsItem** result);
