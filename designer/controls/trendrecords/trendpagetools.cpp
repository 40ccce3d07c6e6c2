#include "controls/trendrecords/trendpagetools.h"

#include "controls/trendrecords/trendframes.h"
#include "items/shapestyle.h"

#include <QComboBox>
#include <QIcon>
#include <QRegularExpression>

namespace TrendPageTools {

QString trimZeros(QString text)
{
    static const QRegularExpression zeros(QStringLiteral("((\\.){0,1}0+$)"));
    // Only a fraction loses its zeros: "1000" stays, "1000.0000" becomes "1000".
    if (!text.contains(QLatin1Char('.')))
        return text;
    return text.remove(zeros);
}

QString fourDecimals(double value)
{
    return trimZeros(QString::number(value, 'f', 4));
}

void fillLineStyles(QComboBox* box)
{
    // Entry e stands for line style e + 1 (solid, dash, dot, dash-dot,
    // dash-dot-dot), drawn as the curve and the panel draw that style.
    box->clear();
    for (int i = 0; i < 5; ++i)
        box->addItem(QIcon(ShapeStyle::lineTypeIcon(i + 1)), QString::number(i));
}

void fillFontSizes(QComboBox* box)
{
    box->clear();
    box->addItems(
        { QStringLiteral("12"), QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("48") });
}

void selectFontSize(QComboBox* box, int size)
{
    // A size the list lacks (an older file, a rescale elsewhere) lands where
    // a panel model change would put it, so OK never stores 0.
    constexpr Qt::MatchFlags exact = Qt::MatchExactly | Qt::MatchCaseSensitive;
    int index = box->findText(QString::number(size), exact);
    if (index < 0)
        index = box->findText(QString::number(TrendFrames::fitFontSize(size)), exact);
    box->setCurrentIndex(index);
}

qint16 fontSize(const QComboBox* box)
{
    return box->currentIndex() < 0 ? 0 : qint16(box->currentText().toInt());
}

} // namespace TrendPageTools
