#pragma once

#include <QString>
#include <functional>

// Turns an upload file back into a project file. Two layouts are known: the
// compressed project file itself, and the older layout (start text, project
// bytes, end text, picture folder, pictures by name). Anything else is
// refused without writing. Pictures go only into the folder the caller names
// (beside the project), never where the file says; names with folders,
// absolute paths or ".." are refused and sizes are bounded.
class ProjectRestore
{
public:
    static constexpr int kMaxEntries = 5000;
    static constexpr qint64 kMaxEntryBytes = 64 * 1024 * 1024;
    static constexpr qint64 kMaxTotalBytes = 256 * 1024 * 1024;

    struct Result
    {
        bool ok = false;
        QString error; // in the interface language
        int pictures = 0; // written
        int refused = 0; // entries refused for their name or size
        bool projectWritten = false;
    };

    // progress: 0..100 as the entries are written.
    static Result run(const QString& uploadFile, const QString& projectFile,
        const QString& pictureFolder, bool english, const std::function<void(int)>& progress = {});
};
