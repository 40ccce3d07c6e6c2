/*
 * Declares a page that edits a static text in all project languages through one set of controls.
 * loadAttr() copies the item's entries into `texts`, the private slots write each user change into
 * the entry of the selected language and emit DrawTextView(), and saveAttr() gives the result
 * back. Until initDefaults() or loadAttr() has run, `loaded` is false and the edit slots ignore
 * their signals. Alignments are positions inside the page and codes in the item, converted on the
 * way in and out.
 */
#pragma once

#include "controls/statictext/statictextattr.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class StaticTextItem;

// The appearance page of the static text dialog: text, font, style,
// alignment, colours and fill of every project language, one language
// shown at a time. Its entries use the page's alignment positions (0
// centred, 1 left, 2 right).
class StaticTextDlg : public QWidget
{
    Q_OBJECT
public:
    explicit StaticTextDlg(QWidget* parent = nullptr);
    ~StaticTextDlg() override;

    void initDefaults();
    void loadAttr(StaticTextItem* copy);
    // `out` must come with no language entries, as the page's are appended to it.
    void saveAttr(StaticTextAttr& out) const;
    void resizeItemLanguages(StaticTextItem* item, int n);
    QColor fontColor() const;
    // The entry of the language shown (the first when none is).
    const StaticLangText* currentEntry() const;
    bool isLoaded() const { return loaded; }
    // Alignments in here are positions; use alignmentCode() before storing them in an item.
    const QVector<StaticLangText>& entries() const { return texts; }

    // The controls are children of the page or of its group boxes, so Qt deletes them with it.
    // Their names take part in connecting the slots.
    QGroupBox* groupBox = nullptr;
    QLabel* label_4 = nullptr;
    QComboBox* FontSize = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_6 = nullptr;
    QSpinBox* WordInterval = nullptr;
    QComboBox* combo_Alignment = nullptr;
    QLabel* label_type_5 = nullptr;
    QComboBox* font = nullptr;
    QPlainTextEdit* plainTextEdit = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QSpinBox* Alpha = nullptr;
    QComboBox* lanCombox = nullptr;
    QLabel* lanLabel = nullptr;
    QLabel* lanLabel_2 = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QPushButton* BackColor = nullptr;
    QPushButton* FrontColor = nullptr;
    QLabel* label_11 = nullptr;
    QComboBox* Pattern = nullptr;
    QLabel* label_10 = nullptr;
    QLabel* label_13 = nullptr;
    QPushButton* FontColor = nullptr;
    QLabel* label_5 = nullptr;
    QGroupBox* groupBox_4 = nullptr;
    QCheckBox* IfBold = nullptr;
    QCheckBox* m_underlinecheck = nullptr;
    QCheckBox* IfItalic = nullptr;
    QCheckBox* adaptText = nullptr;

signals:
    // Sent after a stored change; one user action can send it several times, as when a change of
    // language sets many controls.
    void DrawTextView();

public slots:
    void setCurrentFontColor(const QColor& colour);
    void setCurrentBKColor(const QColor& colour);
    void setCurrentFrontColor(const QColor& colour);

private slots:
    // Connected by name in buildForm(), so no connect() call mentions them.
    void on_lanCombox_currentIndexChanged(int index);
    void on_plainTextEdit_textChanged();
    void on_font_currentIndexChanged(int index);
    void on_FontSize_currentIndexChanged(int index);
    void on_combo_Alignment_currentIndexChanged(int index);
    void on_adaptText_clicked(bool on);
    void on_IfBold_clicked(bool on);
    void on_IfItalic_clicked(bool on);
    void on_m_underlinecheck_clicked(bool on);
    void on_WordInterval_valueChanged(int value);
    void on_Alpha_valueChanged(int value);
    void on_Pattern_currentIndexChanged(int index);
    void on_FontColor_clicked();
    void on_BackColor_clicked();
    void on_FrontColor_clicked();

private:
    void buildForm();
    StaticLangText* entry();
    QString defaultFamily() const;
    void selectFamily(const QString& family, bool fallBack);
    void setFitEnabled(bool fit);
    void changed();

    // Set at the end of the first load and never cleared.
    bool loaded = false;
    // One entry per row of lanCombox; sized once in the constructor, which keeps pointers from
    // entry() valid.
    QVector<StaticLangText> texts;
};

// Alignment positions of the page and the codes the item's entries keep.
int alignmentCode(int position);
int alignmentPosition(int code, int otherwise);
