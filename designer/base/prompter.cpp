/*
 * Routes a modal question either to an installed handler or to the real Qt dialog. The message box
 * helpers pack their arguments into a PromptRequest for ask(), which settles the title and picks
 * the route; the file choosers and execDialog() make the same choice with their own handler. The
 * handlers sit in one process-wide set, so one that is installed answers later callers too, until
 * it is replaced or reset() empties the set. Handlers are not given the parent widget.
 */
#include "base/prompter.h"

#include "base/fieldlimits.h"
#include "base/headerfit.h"
#include "base/previewfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>

namespace {

// An empty function means that no handler is installed, and the real dialog runs.
struct Handlers
{
    Prompter::BoxHandler box;
    Prompter::FileHandler openFile;
    Prompter::FileHandler saveFile;
    Prompter::DialogHandler dialog;
};

// Built on the first call, so a handler can be installed even while other static objects are still
// being constructed.
Handlers& handlers()
{
    static Handlers h;
    return h;
}

// An empty title is passed on as it is; ask() puts the default in its place.
PromptRequest makeRequest(QMessageBox::Icon icon, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    PromptRequest request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return request;
}

// Runs a modal dialog. A window manager hands activation back to the window
// under a modal dialog that closed; without one (a bare X server, the
// offscreen platform) nothing does, and the scenes of that window stay
// inactive, so that a click there would select nothing.
int runModal(QDialog& dialog)
{
    // Taken before exec(), whose nested event loop may destroy the parent window; the QPointer
    // then reads as null instead of dangling.
    QPointer<QWidget> under = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const int result = dialog.exec();
    // The closed dialog may still count as active until the platform's
    // deactivation arrives.
    const QWidget* active = QApplication::activeWindow();
    // Activation is moved only when no visible window other than the closed dialog holds it, so a
    // window the user has since switched to keeps the focus.
    if (under && under->isVisible() && (!active || active == &dialog || !active->isVisible()))
        under->activateWindow();
    return result;
}

} // namespace

QMessageBox::StandardButton Prompter::ask(QWidget* parent, const PromptRequest& request)
{
    // A copy, because the caller's request is const and the title may have to be filled in.
    PromptRequest req = request;
    if (req.title.isEmpty())
        req.title = QStringLiteral("PanelWeft");
    // Asked after the title is settled, so a handler sees the title a user would see.
    if (handlers().box)
        return handlers().box(req);

    QMessageBox box(req.icon, req.title, req.text, req.buttons, parent);
    if (req.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(req.defaultButton);
    // button() returns null for a button the box does not show, so a text given for such a button
    // is ignored.
    for (auto it = req.buttonTexts.cbegin(); it != req.buttonTexts.cend(); ++it) {
        if (QAbstractButton* b = box.button(it.key()))
            b->setText(it.value());
    }
    return static_cast<QMessageBox::StandardButton>(runModal(box));
}

QMessageBox::StandardButton Prompter::information(
    QWidget* parent, const QString& text, const QString& title)
{
    return ask(parent, makeRequest(QMessageBox::Information, title, text));
}

QMessageBox::StandardButton Prompter::warning(
    QWidget* parent, const QString& text, const QString& title)
{
    return ask(parent, makeRequest(QMessageBox::Warning, title, text));
}

QMessageBox::StandardButton Prompter::critical(
    QWidget* parent, const QString& text, const QString& title)
{
    return ask(parent, makeRequest(QMessageBox::Critical, title, text));
}

QMessageBox::StandardButton Prompter::question(QWidget* parent, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
    const QString& title)
{
    return ask(parent, makeRequest(QMessageBox::Question, title, text, buttons, defaultButton));
}

QString Prompter::openFileName(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (handlers().openFile)
        return handlers().openFile(caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString Prompter::saveFileName(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (handlers().saveFile)
        return handlers().saveFile(caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

int Prompter::execDialog(QDialog& dialog)
{
    // A named local, so it lives until the dialog has returned, by way of the handler or of
    // exec().
    const FieldLimits limits(dialog);
    // Column texts whole, whatever widths the dialog's form gave them, and
    // previews whole, whatever their scenes grow to.
    HeaderFit::keep(&dialog);
    PreviewFit::keep(&dialog);
    // Comes after the fitting above, so a handler gets the dialog prepared as it is for a user.
    if (handlers().dialog)
        return handlers().dialog(dialog);
    return runModal(dialog);
}

void Prompter::setBoxHandler(BoxHandler handler)
{
    handlers().box = std::move(handler);
}
QStringList Prompter::openFileNames(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    // Shares the handler of openFileName(): the answer "a\nb\n" gives two names, and an empty
    // answer gives an empty list, as when the chooser is cancelled.
    if (handlers().openFile)
        return handlers()
            .openFile(caption, dir, filter)
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

void Prompter::setOpenFileHandler(FileHandler handler)
{
    handlers().openFile = std::move(handler);
}
void Prompter::setSaveFileHandler(FileHandler handler)
{
    handlers().saveFile = std::move(handler);
}
void Prompter::setDialogHandler(DialogHandler handler)
{
    handlers().dialog = std::move(handler);
}
void Prompter::reset()
{
    handlers() = Handlers();
}
