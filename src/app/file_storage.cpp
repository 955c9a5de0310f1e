#include "app/file_storage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace app {
namespace {

QString nameOf(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

/// A renamed file is on disk only once its folder is.
void flushFolder(const std::filesystem::path& folder) {
    if (const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

bool FileStorage::exists(const Path& file) const {
    // What cannot even be looked at may well be there.
    std::error_code error;
    return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}

std::optional<std::string> FileStorage::read(const Path& file) const {
    QFile source(nameOf(file));
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFile::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

std::optional<std::string> FileStorage::replace(const Path& file, std::string_view text) {
    QDir().mkpath(nameOf(folder_));
    QSaveFile target(nameOf(file));
    const auto size = static_cast<qint64>(text.size());
    // commit() alone overlooks a failed flush, and on a full disk would put an empty file in the old one's place.
    if (!target.open(QIODevice::WriteOnly) || target.write(text.data(), size) != size || !target.flush())
        return target.errorString().toStdString();
    if (::fsync(target.handle()) != 0)
        return std::generic_category().message(errno);
    if (!target.commit())
        return target.errorString().toStdString();
    flushFolder(folder_);
    return std::nullopt;
}

bool FileStorage::copy(const Path& from, const Path& to) {
    const auto text = read(from);
    return text && !exists(to) && !replace(to, *text);
}

bool FileStorage::rename(const Path& from, const Path& to) {
    return QFile::rename(nameOf(from), nameOf(to));
}

} // namespace app
