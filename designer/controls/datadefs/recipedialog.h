#pragma once

#include "controls/datadefs/definitionproject.h"
#include "plc/addrinfo.h"
#include "project/systemparameters.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
struct RecipeCsvData;

// The project's recipe definition: a table of recipes (columns) by elements
// (rows) of one data type, with names, values, the write and read addresses
// and the register areas they take; CSV export and import. The record
// changes only when OK passes every check.
class RecipePropertyDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMemoryWords = 102400;
    static constexpr int kMaxRecipes = 200;

    RecipePropertyDialog(
        QWidget* parent, RecipeRecord* record, int index, const DefinitionProject& project);

    // What the dialog shows, as the CSV file carries it.
    RecipeCsvData csvData() const;
    // Whether the accepted OK wrote the record: an OK with nothing edited
    // leaves it as it was.
    bool recordChanged() const { return m_changed; }

public slots:
    void accept() override;
    void exportCsv();
    void importCsv();

private:
    void updateUIStatus();
    void updateAddrRange();
    void updateRecipeTable();
    void fillTable();
    void cellPressed(int row, int column);
    void handleRecipeNameEdited(const QString& text);
    void handleElementNameEdited(const QString& text);
    void handleValueEdited(const QString& text);
    void handleCopyRecipe();
    void applyCsv(const RecipeCsvData& data);
    int words() const;
    int currentColumn() const;
    int currentRow() const;
    RecipeRecord collect() const;
    static QByteArray recordBytes(const RecipeRecord& record);
    QByteArray shownBytes() const;

    RecipeRecord* m_record;
    int m_index;
    DefinitionProject m_project;
    AddrInfo m_writeAddr;
    AddrInfo m_readAddr;
    QStringList m_recipeNames; // one per recipe (column)
    QStringList m_elementNames; // one per element (row)
    QVector<QStringList> m_values; // per recipe, one value per element
    // The record did not match its counts or the project's languages: OK
    // stores the repaired form even when nothing was edited.
    bool m_repair = false;
    bool m_changed = false;
    QByteArray m_opened; // shownBytes() as the dialog opened

    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_description = nullptr;
    QSpinBox* m_length = nullptr;
    QSpinBox* m_total = nullptr;
    QComboBox* m_dataType = nullptr;
    QCheckBox* m_writeToPlc = nullptr;
    QLineEdit* m_writeField = nullptr;
    QCheckBox* m_readFromPlc = nullptr;
    QCheckBox* m_sameAddress = nullptr;
    QLineEdit* m_readField = nullptr;
    QPushButton* m_readButton = nullptr;
    QLineEdit* m_memoryRange = nullptr;
    QLineEdit* m_currentRange = nullptr;
    QLineEdit* m_register = nullptr;
    QTableWidget* m_table = nullptr;
    QComboBox* m_language = nullptr;
    QLineEdit* m_recipeNameField = nullptr;
    QLineEdit* m_elementNameField = nullptr;
    QLineEdit* m_valueField = nullptr;
    QSpinBox* m_source = nullptr;
    QSpinBox* m_target = nullptr;
};
