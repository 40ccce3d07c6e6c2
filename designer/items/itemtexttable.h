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
    // The bytes of each text the panel keeps (in its code page) where the
    // compile cuts a longer one; -1 where the panel gets the texts whole or
    // drawn into pictures.
    int maxBytes = -1;
};
