#pragma once

#include "controls/recipetable/recipetableitem.h"
#include "editor/controlpreviewdialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class SecurityWidget;

// The recipe table's general page: recipe, texts, colours and the editing
// on the panel with its custom keyboard.
class RecipeTableGenWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RecipeTableGenWidget(QWidget* parent = nullptr);

    void init(const RecipeTableItem* item);
    // Writes the page into its record; false after its message.
    bool saveAttr();
    void on_groupBox_edit_clicked(bool checked);
    void showKeyboardWidgets();

    RecipeTableAttr record;
    QComboBox* recipeBox = nullptr;
    QComboBox* fontBox = nullptr;
    QComboBox* fontSizeBox = nullptr;
    QComboBox* alignBox = nullptr;
    QPushButton* textColour = nullptr;
    QPushButton* titleTextColour = nullptr;
    QSpinBox* rowsBox = nullptr;
    QSpinBox* columnsBox = nullptr;
    QPushButton* titleBackColour = nullptr;
    QPushButton* backColour = nullptr;
    QCheckBox* useGrid = nullptr;
    QPushButton* gridColour = nullptr;
    QPushButton* frameColour = nullptr;
    QCheckBox* useTitle = nullptr;
    QGroupBox* editGroup = nullptr;
    QCheckBox* customKeyboard = nullptr;
    QComboBox* keyboardBox = nullptr;
    QCheckBox* useKeyboardPos = nullptr;
    QSpinBox* xBox = nullptr;
    QSpinBox* yBox = nullptr;

signals:
    void alowEdit(bool allowed);

private:
    void info(const char* en, const char* zh);

    QLabel* m_gridLabel = nullptr;
    QLabel* m_titleTextLabel = nullptr;
    QLabel* m_winLabel = nullptr;
    QLabel* m_xLabel = nullptr;
    QLabel* m_yLabel = nullptr;
};

// The recipe table's property dialog. OK makes a new control from the
// pages; its picture is drawn when it is placed.
class RecipeTableDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    RecipeTableDlg(QGraphicsItem* item, QWidget* parent);
    ~RecipeTableDlg() override;

    RecipeTableItem* resultItem() const { return m_result.get(); }
    RecipeTableGenWidget* page = nullptr;
    SecurityWidget* security = nullptr;

protected:
    void acceptForm() override;

private:
    std::unique_ptr<RecipeTableItem> m_result;
};

bool runRecipeTableDialog(QGraphicsItem* item, QGraphicsItem** result);
