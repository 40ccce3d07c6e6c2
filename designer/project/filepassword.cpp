#include "project/filepassword.h"

#include <QByteArray>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString kPrefix = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 120000;
// A stored count above this is refused unread: a crafted file must not hold
// an open for minutes. Well above what any version writes.
constexpr int kMaxIterations = 1000000;
constexpr int kKeyLength = 32;

bool equalBytes(const QByteArray& a, const QByteArray& b)
{
    // Runs over the longer of the two whatever they hold.
    const int n = qMax(a.size(), b.size());
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (int i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? uchar(a.at(i)) : 0;
        const unsigned char y = i < b.size() ? uchar(b.at(i)) : 0;
        diff |= x ^ y;
    }
    return diff == 0;
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, kKeyLength);
}

} // namespace

bool FilePassword::isHashed(const QString& stored)
{
    return stored.startsWith(kPrefix + QLatin1Char('$'));
}

QString FilePassword::hash(const QString& password)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(
        reinterpret_cast<quint32*>(salt.data()), salt.size() / int(sizeof(quint32)));
    const QByteArray key = derive(password, salt, kIterations);
    return QStringList { kPrefix, QString::number(kIterations),
        QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()) }
        .join(QLatin1Char('$'));
}

bool FilePassword::verify(const QString& stored, const QString& entered)
{
    if (!isHashed(stored))
        return equalBytes(stored.toUtf8(), entered.toUtf8());
    const QStringList parts = stored.split(QLatin1Char('$'));
    bool ok = false;
    const int iterations = parts.value(1).toInt(&ok);
    if (parts.size() != 4 || !ok || iterations < 1 || iterations > kMaxIterations)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts.at(3).toLatin1());
    if (key.size() != kKeyLength)
        return false;
    return equalBytes(derive(entered, salt, iterations), key);
}
