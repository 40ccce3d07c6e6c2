#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The modeless find and replace dialog of the macro editor. It only turns
// its fields into requests; the editor searches.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FindDialog(QWidget* parent = nullptr);

    bool bFirstFind = true; // the next Find starts a new search
    bool bFound = false; // a match is selected that Replace may replace

    QLineEdit* findEdit = nullptr;
    QLineEdit* replaceEdit = nullptr;
    QCheckBox* caseCheck = nullptr;
    QCheckBox* backwardCheck = nullptr;
    QCheckBox* wholeWordCheck = nullptr;
    QCheckBox* regexCheck = nullptr;
    QPushButton* findButton = nullptr;
    QPushButton* replaceButton = nullptr;
    QPushButton* closeButton = nullptr;

signals:
    void findFirst(QString expr, bool re, bool cs, bool wo, bool wrap, bool forward);
    void findNext();
    void replace(QString text);

public slots:
    void findClicked();
    void replaceClicked();
    void enableFindButton(const QString& text);
    void ReplaceButton(const QString& text);
    void onCheckBoxChanged(bool checked);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void emitFirst();
};
