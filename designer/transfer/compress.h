#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QProgressBar;
class QPushButton;

// The restore dialog: an upload file back into a project file.
class Compress : public QDialog
{
    Q_OBJECT
public:
    Compress(const QString& startFolder, bool english, QWidget* parent = nullptr);

    QString lastFolder;
    QLineEdit* EditFilePath_2 = nullptr;
    QLineEdit* EditFileName_2 = nullptr;
    QProgressBar* progressBar = nullptr;
    // Set after a restore: its outcome, in the interface language.
    QString outcome;

public slots:
    void on_StartUncompress_clicked();
    void on_FilePathBTN_2_clicked();
    void on_FileNameBTN_2_clicked();
    void on_close_clicked();
    void SetProgress(int value);

private:
    QString text(const char* en, const char* zh) const;
    bool m_english = true;
};
