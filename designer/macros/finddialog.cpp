/*
 * Turns the find and replace fields into signals and remembers, in two flags, which signal the
 * next click should send. Any change to the search text or an option makes the next Find start a
 * new search and withdraws the match that Replace could act on. The dialog itself only ever sets
 * bFirstFind to true and bFound to false. Whoever handles the signals must set the opposite values
 * after a search, or Find would keep restarting and Replace would never replace.
 */
#include "macros/finddialog.h"

#include "base/uilanguage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using UiLanguage::pick;

} // namespace

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent)
{
    auto* findLabel = new QLabel(pick("Find content:", "查找内容:"), this);
    findEdit = new QLineEdit(this);
    findLabel->setBuddy(findEdit);
    caseCheck = new QCheckBox(pick("Matching case (&&M)", "匹配大小写(&M)"), this);
    backwardCheck = new QCheckBox(pick("Forward search (&&S)", "向前查找(&S)"), this);
    wholeWordCheck = new QCheckBox(pick("Whole word matching (&&O)", "整字匹配(&O)"), this);
    regexCheck = new QCheckBox(pick("Regular expression (&&E)", "正则表达式(&E)"), this);
    findButton = new QPushButton(pick("Find(&F)", "查找(&F)"), this);
    closeButton = new QPushButton(pick("Close(&C)", "关闭(&C)"), this);
    auto* replaceLabel = new QLabel(pick("Replace as", "替换为:"), this);
    replaceEdit = new QLineEdit(this);
    replaceLabel->setBuddy(replaceEdit);
    replaceButton = new QPushButton(pick("Replace(&R)", "替换(&R)"), this);
    findButton->setDefault(true);
    // Matches the empty search field at start; from then on enableFindButton() keeps the two in
    // step.
    findButton->setEnabled(false);

    connect(findEdit, &QLineEdit::textChanged, this, &FindDialog::enableFindButton);
    connect(replaceEdit, &QLineEdit::textChanged, this, &FindDialog::ReplaceButton);
    connect(findButton, &QPushButton::clicked, this, &FindDialog::findClicked);
    connect(replaceButton, &QPushButton::clicked, this, &FindDialog::replaceClicked);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // toggled() also fires when code changes a box, so the resets in closeEvent() pass through
    // onCheckBoxChanged() as well.
    for (QCheckBox* box : { caseCheck, backwardCheck, wholeWordCheck, regexCheck })
        connect(box, &QCheckBox::toggled, this, &FindDialog::onCheckBoxChanged);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(findLabel);
    findRow->addWidget(findEdit);
    auto* replaceRow = new QHBoxLayout;
    replaceRow->addWidget(replaceLabel);
    replaceRow->addWidget(replaceEdit);
    auto* optionsLeft = new QVBoxLayout;
    optionsLeft->addWidget(caseCheck);
    optionsLeft->addWidget(wholeWordCheck);
    auto* optionsRight = new QVBoxLayout;
    optionsRight->addWidget(backwardCheck);
    optionsRight->addWidget(regexCheck);
    auto* options = new QHBoxLayout;
    options->addLayout(optionsLeft);
    options->addLayout(optionsRight);
    auto* left = new QVBoxLayout;
    left->addLayout(findRow);
    left->addLayout(replaceRow);
    left->addLayout(options);
    auto* right = new QVBoxLayout;
    right->addWidget(findButton);
    right->addWidget(replaceButton);
    right->addWidget(closeButton);
    right->addStretch();
    auto* outer = new QHBoxLayout(this);
    outer->addLayout(left);
    outer->addLayout(right);
    setWindowTitle(findButton->text());
    setFixedSize(600, 112);
}

void FindDialog::emitFirst()
{
    // The flags go out as regex, case, whole word, wrap, forward. Wrapping is always on, and
    // forward is the inverse of backwardCheck. With only the case box checked, the values after
    // the text are false, true, false, true, true.
    emit findFirst(findEdit->text(), regexCheck->isChecked(), caseCheck->isChecked(),
        wholeWordCheck->isChecked(), true, !backwardCheck->isChecked());
}

void FindDialog::findClicked()
{
    if (bFirstFind)
        emitFirst();
    else
        emit findNext();
}

void FindDialog::replaceClicked()
{
    // Without a current match the click only searches. Replacing therefore takes two clicks at
    // first: one to find a match, the next to replace it once bFound has been set.
    if (bFound)
        emit replace(replaceEdit->text());
    else
        emitFirst();
}

void FindDialog::enableFindButton(const QString& text)
{
    // Runs on every edit of the search text, so a findNext() can never continue with an expression
    // that was since changed.
    findButton->setEnabled(!text.isEmpty());
    bFirstFind = true;
    bFound = false;
}

void FindDialog::ReplaceButton(const QString&)
{
    // Editing the replacement leaves bFirstFind alone, so Find carries on from where it was, while
    // Replace has to search again before it replaces.
    bFound = false;
}

void FindDialog::onCheckBoxChanged(bool)
{
    bFirstFind = true;
    bFound = false;
}

void FindDialog::closeEvent(QCloseEvent* e)
{
    // Clearing a non-empty field emits textChanged, which disables Find and resets both flags
    // through enableFindButton(). The next time the dialog is shown it starts blank.
    findEdit->clear();
    replaceEdit->clear();
    findEdit->setFocus();
    for (QCheckBox* box : { regexCheck, caseCheck, wholeWordCheck, backwardCheck })
        box->setChecked(false);
    e->accept();
}
