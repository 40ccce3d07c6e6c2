#pragma once

#include <QString>
#include <QVector>

// A control's texts by language and state, for the text list editor and the
// project-wide text find and replace. Entry n is the text of state
// states[n] in language languages[n].
struct ItemTextTable
{
    QString sKindName;
    QVector<qint32> languages;
    QVector<qint32> states;
    QVector<QString> labels;
    QVector<QString> texts;
};
