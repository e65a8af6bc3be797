/*
 * Stores files under three root directories, addressed by directory and relative name. Single
 * files are reached through path, which refuses names that would climb out of their root. Writes
 * fill a draft and then rename it over the target, so a failed write leaves the old content in
 * place. Resources can be read and listed but not written or removed.
 */
#include "platform/services/disk_files.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace platform {
namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

bool staysInside(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    // Accepts "a/b.txt" and "a..b", but not "", "/a" or "a/../b", since only a whole part equal to
    // ".." climbs. A null character would cut the path short in system calls.
    return !text.isEmpty() && !text.contains(QChar::Null) && !text.contains(u'\\') && !text.startsWith(u'/') &&
           !text.split(u'/').contains(u"..");
}

bool makePrivateDirectory(const QString& path)
{
    const QFileInfo directory{path};
    if (directory.exists())
        return directory.isDir();
    // Climbs to the nearest existing ancestor, then creates downwards: with only /data there,
    // /data/a/b needs a and then b. A file in the way makes the whole call fail. The owner needs
    // the execute bit to enter the directory.
    return makePrivateDirectory(directory.absolutePath()) && QDir{}.mkdir(path, ownerOnly | QFile::ExeOwner);
}

bool fill(QFileDevice& file, std::string_view content)
{
    // Access is narrowed before any content is written, and a short write counts as failure.
    return file.open(QFile::WriteOnly) && file.setPermissions(ownerOnly) &&
           file.write(content.data(), std::ssize(content)) == std::ssize(content);
}

bool writeDurably(const QString& path, std::string_view content)
{
    QSaveFile file{path};
    // Without the commit, QSaveFile discards the draft and leaves the target as it was.
    return fill(file, content) && file.commit();
}

/// Whole or not at all too, but without waiting for the disk, which for a downloaded photo takes longer than a frame.
bool writeQuickly(const QString& path, std::string_view content)
{
    // The draft lies beside the target because a rename cannot cross file systems. If a later step
    // fails, it is deleted with this object.
    QTemporaryFile draft{QFileInfo{path}.absolutePath() + "/.draft-XXXXXX"};
    // The flush hands over the bytes that Qt still buffers before the file takes its final name.
    // QFile::rename would refuse to replace an existing target.
    return fill(draft, content) && draft.flush() &&
           std::rename(QFile::encodeName(draft.fileName()), QFile::encodeName(path)) == 0;
}

} // namespace

DiskFiles::DiskFiles(Roots roots) : roots_(std::move(roots)) {}

std::optional<std::string> DiskFiles::path(const FileName& file) const
{
    if (!staysInside(file.name))
        return std::nullopt;
    return root(file.directory) + '/' + file.name;
}

bool DiskFiles::exists(const FileName& file) const
{
    const auto place = path(file);
    return place && QFileInfo{QString::fromStdString(*place)}.isFile();
}

std::optional<std::string> DiskFiles::read(const FileName& file) const
{
    if (!exists(file))
        return std::nullopt;
    // The path can be dereferenced because exists has already accepted the name.
    QFile source{QString::fromStdString(*path(file))};
    if (!source.open(QFile::ReadOnly))
        return std::nullopt;
    const QByteArray content = source.readAll();
    // After a failure readAll returns what it got so far, which must not pass for the whole file.
    if (source.error() != QFile::NoError)
        return std::nullopt;
    return content.toStdString();
}

std::vector<std::string> DiskFiles::list(Directory directory) const
{
    std::vector<std::string> names;
    // Subdirectories are not searched, and hidden files, such as drafts whose names begin with a
    // dot, are left out. A missing directory gives an empty list.
    for (const QString& name : QDir{QString::fromStdString(root(directory))}.entryList(QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

bool DiskFiles::write(const FileName& file, std::string_view content)
{
    const auto place = path(file);
    if (!place || file.directory == Directory::resources)
        return false;

    const QString target = QString::fromStdString(*place);
    // The directories in the name are created on demand, so writing "a/b.txt" first makes "a".
    return makePrivateDirectory(QFileInfo{target}.absolutePath()) &&
           (file.directory == Directory::temporary ? writeQuickly(target, content) : writeDurably(target, content));
}

bool DiskFiles::remove(const FileName& file)
{
    // Removing a file that does not exist answers false.
    return file.directory != Directory::resources && exists(file) && QFile::remove(QString::fromStdString(*path(file)));
}

const std::string& DiskFiles::root(Directory directory) const
{
    switch (directory) {
    case Directory::documents:
        return roots_.documents;
    case Directory::temporary:
        return roots_.temporary;
    case Directory::resources:
        break;
    }
    return roots_.resources;
}

} // namespace platform
