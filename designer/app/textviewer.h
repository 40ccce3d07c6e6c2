#pragma once

#include "base/dialogscaler.h"

#include <QDialog>
#include <QStringList>
#include <QVector>
#include <functional>

class QDialogButtonBox;
class QGraphicsScene;
class QItemGroup;
class QPushButton;
class QTableWidget;
class ZudDrawScene;

// One row of the text list: one state of one control.
struct TextListRow
{
    int nItemId = 0;
    int nSerial = 0;
    QString sName;
    QStringList texts;
    QItemGroup* item = nullptr;
    // The languages the row takes: the project's, or 1 for a control whose
    // texts are of no language.
    int languages = 1;
    // The bytes of a text the panel keeps; -1 for no limit.
    int maxBytes = -1;
};

// What the text list reads of the open project and how it reports back.
struct TextViewerProject
{
    QVector<ZudDrawScene*> scenes;
    int languageCount = 1;
    QStringList languageNames;
    std::function<int()> currentLanguage; // the language the screens show
    std::function<void()> setModified;
};

// The text list: every text of the controls of the project's screens and
// windows, one row per control state and one column per project language.
// Edits go straight back into the controls; the table moves out to a CSV
// file and back.
class TextViewer : public QDialog
{
    Q_OBJECT
public:
    explicit TextViewer(const TextViewerProject& project, QWidget* parent = nullptr);

    QTableWidget* tableWidget = nullptr;
    QPushButton* btn_Export = nullptr;
    QPushButton* btn_Import = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    const QVector<TextListRow>& tableRows() const { return rows; }

    // The file forms of export and import, without the file dialogs.
    QByteArray exportData() const;
    // Applies a file's texts to the rows with the same item id and state
    // number, each row to one line; answers how many data lines matched no
    // row. A text longer than the panel keeps of it is not taken: `refused`
    // gets a line for each, naming its control, state, language and limit.
    // False when the file is no text list.
    bool importData(
        const QByteArray& data, int* unmatched = nullptr, QStringList* refused = nullptr);

public slots:
    void on_itemchanged(int row, int column);
    void on_btn_Export_clicked();
    void on_btn_Import_clicked();
    void on_buttonBox_accepted();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A cell of a language the control holds no text in yet.
    static constexpr int kUnheldRole = Qt::UserRole + 1;

    void collectRows();
    void fillTable();
    // The texts the control holds for a state, language by language.
    static QStringList heldTexts(QItemGroup* item, int state);

    TextViewerProject project;
    QVector<TextListRow> rows;
    DialogScaler scaler;
};
