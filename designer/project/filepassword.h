#pragma once

#include <QString>

// The project file password is kept as a salted PBKDF2 hash in the text field
// that once held it in the clear. Files of older versions still hold the plain
// text; both forms are accepted.
class FilePassword
{
public:
    static bool isHashed(const QString& stored);
    // "pbkdf2-sha256$<iterations>$<salt>$<key>", salt and key in base64.
    static QString hash(const QString& password);
    // Compares in constant time, whichever form is stored. A hash with more
    // than 1000000 iterations or a key of another length matches nothing.
    static bool verify(const QString& stored, const QString& entered);
};
