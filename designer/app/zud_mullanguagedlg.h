#pragma once

#include "project/systemparameters.h"

#include <QDialog>
#include <memory>

class DialogScaler;
class QLabel;
class QLineEdit;
class ZudDrawScene;
namespace Ui {
class Zud_MulLanguageDlg;
}

// How many languages the project's texts have (one to six), their names and
// the current one. The dialog edits a copy of the language block; OK writes
// it back and into the project settings and the main window's language
// selector, and a changed count into every placed control; Cancel changes
// nothing.
class Zud_MulLanguageDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxLanguages = 6;

    Zud_MulLanguageDlg(QWidget* parent, LanguageSettings* block);
    ~Zud_MulLanguageDlg() override;

    // The copy being edited.
    const LanguageSettings& languages() const { return m_languages; }
    // The six names of a fresh block in the interface language.
    static QStringList defaultNames();
    // Every control of the scenes, grouped ones included, to `count`
    // languages (below one: nothing happens).
    static void followLanguageCount(const QVector<ZudDrawScene*>& scenes, int count);

    Ui::Zud_MulLanguageDlg* ui = nullptr;

public slots:
    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_lanComboBox_currentIndexChanged(int index);
    void on_lineEdit_1_textChanged(const QString& text);
    void on_lineEdit_2_textChanged(const QString& text);
    void on_lineEdit_3_textChanged(const QString& text);
    void on_lineEdit_4_textChanged(const QString& text);
    void on_lineEdit_5_textChanged(const QString& text);
    void on_lineEdit_6_textChanged(const QString& text);
    void on_buttonBox_helpRequested();

private:
    void nameEdited(int row, const QString& text);
    void showRow(int row, bool visible);
    void fillCurrentLanguages(int count);

    LanguageSettings* m_block;
    LanguageSettings m_languages;
    quint8 m_switchWasReady = 0;
    QLabel* m_labels[kMaxLanguages] = {};
    QLineEdit* m_edits[kMaxLanguages] = {};
    std::unique_ptr<DialogScaler> m_scaler;
};
