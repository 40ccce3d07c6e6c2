/*
 * Declares the dialog whose confirmed input the caller takes through options().
 */
#pragma once

#include "editor/findreplace.h"

#include <QDialog>
#include <memory>

class DialogScaler;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Asks what to find (an address or a text) or which text to replace.
class FindAddrDlg : public QDialog
{
    Q_OBJECT
public:
    explicit FindAddrDlg(QWidget* parent = nullptr);
    ~FindAddrDlg() override;

    FindOptions options() const;

    // These five members hold the input as of the last OK; typing alone does not change them.
    QString m_strFindText;
    quint8 m_bMatchCase = 0;
    quint8 m_bWholeMatch = 0;
    // Id of the checked radio button, 0 to 2.
    qint32 m_nFindType = 0;
    QString m_strReplaceText;

public slots:
    void selectType(int id);
    void on_m_ok_clicked();
    void on_m_cancel_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QButtonGroup* m_typeGroup = nullptr;
    // Null until the end of the constructor, which resizeEvent checks for.
    std::unique_ptr<DialogScaler> m_scaler;
    QLineEdit* m_findEdit = nullptr;
    QLabel* m_replaceLabel = nullptr;
    QLineEdit* m_replaceEdit = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QCheckBox* m_wholeMatch = nullptr;
    QPushButton* m_ok = nullptr;
};
