#pragma once

#include "project/piclibinfo.h"

#include <QDialog>
#include <QStyledItemDelegate>
#include <QVector>

class DialogScaler;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class ZudDrawScene;

// Draws a library picture (carried as the cell's display data) inset in
// its cell: vector pictures rendered, a GIF by its first frame.
class QPicItemdele : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
};

// The project picture library window: five pictures to a row, the details
// of the current one, and buttons to add pictures and delete one. It edits
// a copy of the library, which replaces the project's when OK is pressed.
// As the library editor it opens on the first picture; as a picker on the
// picture a control shows now, and `selectedIndex` then tells the picture
// current at OK.
class ProjectGraphDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kColumns = 5;

    explicit ProjectGraphDlg(QWidget* parent = nullptr);
    ProjectGraphDlg(const QString& pictureName, QWidget* parent);
    ~ProjectGraphDlg() override;

    // After an accepted run: index of the chosen picture in the library
    // list, negative when there was none.
    int selectedIndex = -1;
    // Its name, empty when none was chosen.
    QString selectedName() const;

    const QVector<PicLibInfo>& pictures() const { return m_pictures; }
    int currentIndex() const;
    QTableWidget* table() const { return m_table; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* sizeField() const { return m_size; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* batchButton() const { return m_batch; }
    QPushButton* deleteButton() const { return m_delete; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }

    // Library names some screen, window or control of the project shows.
    static QSet<QString> picturesInUse();
    // Those that these scenes and their controls show.
    static QSet<QString> picturesInUse(const QVector<ZudDrawScene*>& scenes);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void fillTable();
    void setCurrent(int index);
    void showDetails(int index);
    // Reads a picture file into a record with a new unique name; false after
    // telling the user why (or silently where the file simply fails).
    bool readFile(const QString& path, PicLibInfo& record);
    void insert(const PicLibInfo& record);
    void onCurrentCellChanged(int row, int column);
    void onAdd();
    void onAddBatch();
    void onDelete();
    void onAccept();

    QVector<PicLibInfo> m_pictures;
    int m_current = -1;
    bool m_filling = false;
    QTableWidget* m_table = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_description = nullptr;
    QLineEdit* m_type = nullptr;
    QLineEdit* m_size = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_batch = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    DialogScaler* m_scaler = nullptr;
};
