#pragma once

#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

// One question to the user.
struct PromptRequest
{
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title; // empty: "PanelWeft"
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMap<QMessageBox::StandardButton, QString> buttonTexts; // texts in place of Qt's own
};

// The seam through which the designer asks the user anything modal: message
// boxes, file choosers and dialogs run with exec(). Tests install handlers
// that answer instead of a person; without a handler the real dialog runs.
class Prompter
{
public:
    using BoxHandler = std::function<QMessageBox::StandardButton(const PromptRequest&)>;
    using FileHandler
        = std::function<QString(const QString& caption, const QString& dir, const QString& filter)>;
    using DialogHandler = std::function<int(QDialog&)>;

    static QMessageBox::StandardButton ask(QWidget* parent, const PromptRequest& request);

    static QMessageBox::StandardButton information(
        QWidget* parent, const QString& text, const QString& title = QString());
    static QMessageBox::StandardButton warning(
        QWidget* parent, const QString& text, const QString& title = QString());
    static QMessageBox::StandardButton critical(
        QWidget* parent, const QString& text, const QString& title = QString());
    static QMessageBox::StandardButton question(QWidget* parent, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
        const QString& title = QString());

    static QString openFileName(
        QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
    static QString saveFileName(
        QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
    // Several files; a test's open handler answers them one per line.
    static QStringList openFileNames(
        QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

    // Runs a dialog modally and returns its result.
    static int execDialog(QDialog& dialog);

    static void setBoxHandler(BoxHandler handler);
    static void setOpenFileHandler(FileHandler handler);
    static void setSaveFileHandler(FileHandler handler);
    static void setDialogHandler(DialogHandler handler);
    // Removes every handler.
    static void reset();
};
