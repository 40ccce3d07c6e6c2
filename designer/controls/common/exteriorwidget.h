#pragma once

#include "controls/common/staterecords.h"

#include <QSet>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class StatedControl;

// The appearance page of the switch and multi-function button dialogs: per
// state and language a text with its font, per state a picture or a
// coloured background, and the control-wide effects. Every edit shows at
// once on the dialog's preview item.
class ExteriorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ExteriorWidget(QWidget* parent = nullptr);

    // 0..5 the switch modes, 6 the multi-function button.
    void setSwitchType(int type);
    void loadFromItem(StatedControl* item, bool isNew);
    int currentState() const;
    int currentLanguage() const;
    int languageCount() const;
    bool check() const { return true; }
    void setStateCount(int n);
    // For the dialog's OK: one use of each project picture chosen on this
    // page that its state still shows (choosing itself counts nothing).
    void countChosenPictures() const;

    bool m_b3D = false;
    bool m_bTrans = false;
    bool m_bPress = false;
    bool m_bSameLanguage = false;
    int m_nSwitchType = 0;
    StateTexts m_texts;
    QVector<StatePicture> m_pictures;
    LanguageText m_defaultText;
    StatePicture m_defaultPicture;
    int m_nLanguageCount = 1;

    QSpinBox* spin_StatusIndex = nullptr;
    QComboBox* lanCombox = nullptr;
    QPlainTextEdit* edit_text = nullptr;
    QComboBox* combo_Font = nullptr;
    QSpinBox* spin_Size = nullptr;
    QPushButton* btn_bold = nullptr;
    QPushButton* btn_Italic = nullptr;
    QPushButton* btn_underline = nullptr;
    QComboBox* combo_Alignment = nullptr;
    QPushButton* btn_color = nullptr;
    QPushButton* btn_copyText = nullptr;
    QPushButton* btn_copyPic = nullptr;
    QLineEdit* edit_path = nullptr;
    QLabel* label_color = nullptr;
    QPushButton* btn_backcolor = nullptr;
    QLabel* label_Trans = nullptr;
    QSpinBox* spin_Trans = nullptr;
    QCheckBox* check_Flick = nullptr;
    QCheckBox* checkBox_3D = nullptr;
    QCheckBox* checkBox_Trans = nullptr;
    QCheckBox* checkBox_sameLan = nullptr;
    QCheckBox* checkBox_Press = nullptr;

public slots:
    void slotStatusCountChanged(int n);
    void slotBitLamp();
    void setTextColor(const QColor& c);
    void setBackColor(const QColor& c);
    void choosePicture(int source, const QString& name);

private slots:
    void on_spin_StatusIndex_valueChanged(int s);
    void on_lanCombox_currentIndexChanged(int l);
    void on_combo_Font_currentTextChanged(const QString& family);
    void on_combo_Alignment_currentIndexChanged(int i);
    void on_btn_bold_clicked(bool b);
    void on_btn_Italic_clicked(bool b);
    void on_btn_underline_clicked(bool b);
    void on_btn_color_clicked();
    void on_btn_copyText_clicked();
    void on_btn_copyPic_clicked();
    void on_btn_picture_clicked();
    void on_btn_lib_clicked();
    void on_btn_no_clicked();
    void on_btn_backcolor_clicked();
    void on_spin_Trans_valueChanged(int a);
    void on_check_Flick_clicked(bool b);
    void on_checkBox_3D_clicked();
    void on_checkBox_Trans_clicked(bool b);
    void on_checkBox_sameLan_clicked(bool b);
    void on_checkBox_Press_clicked(bool b);
    void on_textChanged();
    void textSizeChange(int n);

private:
    void showText(int s, int l);
    void showPicture(int s);
    void pictureChanged();
    void resizeStatusText();
    void updateStyleFlags();
    LanguageText* currentEntry();
    StatePicture* currentPicture();
    int otherState() const;
    // The copy buttons name the state they copy from.
    void labelCopyButtons();

    StatedControl* m_item = nullptr;
    bool m_bReady = false;
    QString m_defaultFamily;
    // States whose project picture was chosen on this page.
    QSet<int> m_chosenStates;
};
