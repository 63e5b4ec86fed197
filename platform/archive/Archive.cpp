/*
 * Expands an archive in two passes with libarchive, each on a reader of its own, as a reader only
 * runs forward. The first pass reads the headers alone and refuses the whole archive at the first
 * entry that may not be written; the second creates the folders and files. Both take names through
 * entryName and safeRelativeName, so the name judged is the name used. The second also looks for
 * links on disk before each entry. Errors travel as text to be shown, and ok is set only once the
 * end of the archive is reached.
 */
#include "platform/archive/Archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

namespace nuvri::archive {

namespace {

// archive_read_free also closes the file, so each early return releases it.
struct ReaderDeleter {
    void operator()(struct archive* a) const { archive_read_free(a); }
};
using Reader = std::unique_ptr<struct archive, ReaderDeleter>;

// A reader of zip and rar archives (both rar generations), open on the file.
Reader openReader(const QString& path, QString& error)
{
    Reader reader(archive_read_new());
    if (!reader) {
        error = QStringLiteral("Arşiv okuyucusu hazırlanamadı.");
        return {};
    }
    // Only these formats are enabled; a file of another kind ends in an error, whatever its
    // extension.
    archive_read_support_format_zip(reader.get());
    archive_read_support_format_rar(reader.get());
    archive_read_support_format_rar5(reader.get());
    const QByteArray name = QFile::encodeName(path);
    if (archive_read_open_filename(reader.get(), name.constData(), 1 << 16) != ARCHIVE_OK) {
        // The error text belongs to the reader, so it is copied before the return frees it.
        error = QStringLiteral("Arşiv açılamadı: %1 (%2)")
                    .arg(QDir::toNativeSeparators(path), QString::fromUtf8(archive_error_string(reader.get())));
        return {};
    }
    return reader;
}

// The UTF-8 form is preferred; when libarchive cannot give one, the raw bytes are decoded in the
// system's file name encoding. An entry with neither gives an empty name, which refusal() turns
// down.
QString entryName(struct archive_entry* entry)
{
    if (const char* utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    if (const char* raw = archive_entry_pathname(entry))
        return QFile::decodeName(raw);
    return {};
}

// The entry's name as steps below the destination ("a/b.txt"), or empty when the entry must
// not be written: an absolute name, a drive letter, a ".." step, no name at all.
QString safeRelativeName(const QString& name)
{
    // Backslashes become slashes first, so that Windows-style names meet the same tests: "..\x"
    // shows its ".." step and "\x" its leading slash.
    QString path = name;
    path.replace(u'\\', u'/');
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (path.startsWith(u'/') || drive.match(path).hasMatch())
        return {};
    QStringList steps;
    // Empty and "." steps are dropped: "a//./b/" becomes "a/b", without the slash that ends folder
    // names. A ".." is refused even where the path would stay inside, as in "a/../b".
    for (const QString& step : path.split(u'/', Qt::SkipEmptyParts)) {
        if (step == u"..")
            return {};
        if (step != u".")
            steps.append(step);
    }
    return steps.join(u'/');
}

// Why the entry is refused, or empty when it may be written.
QString refusal(struct archive_entry* entry)
{
    const QString name = entryName(entry);
    const mode_t type = archive_entry_filetype(entry);
    // A hard link is recognised by its link target, as its file type need not say so; a symbolic
    // link by its target or its type.
    if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || type == AE_IFLNK)
        return QStringLiteral("Arşivdeki \"%1\" girdisi bir bağlantı; arşiv açılmadı.").arg(name);
    if (type != AE_IFREG && type != AE_IFDIR)
        return QStringLiteral("Arşivdeki \"%1\" girdisi bir dosya ya da klasör değil; arşiv açılmadı.").arg(name);
    if (safeRelativeName(name).isEmpty())
        return QStringLiteral("Arşivdeki \"%1\" girdisi hedef klasörün dışına yazacaktı; arşiv açılmadı.").arg(name);
    return {};
}

// Checks every entry before anything is written.
bool checkEntries(const QString& path, QString& error)
{
    Reader reader = openReader(path, error);
    if (!reader)
        return false;
    struct archive_entry* entry = nullptr;
    for (;;) {
        // Asking for the next header skips the entry's data, so this pass writes nothing. An
        // archive without entries passes.
        const int rc = archive_read_next_header(reader.get(), &entry);
        if (rc == ARCHIVE_EOF)
            return true;
        // libarchive's codes fall with severity: a plain warning still passes, while anything
        // below ARCHIVE_WARN ends the reading. The end of the archive has its own code and is
        // tested before.
        if (rc < ARCHIVE_WARN) {
            error = QStringLiteral("Arşiv okunamadı: %1 (%2)")
                        .arg(QDir::toNativeSeparators(path), QString::fromUtf8(archive_error_string(reader.get())));
            return false;
        }
        error = refusal(entry);
        if (!error.isEmpty())
            return false;
    }
}

// True when no step from the destination down to the target is a link (an existing link
// would carry the write elsewhere).
bool noLinkOnTheWay(const QString& destination, const QString& relative)
{
    // For "a/b.txt" the destination's "a" and then "a/b.txt" are looked at. Steps that do not
    // exist yet pass, and the destination itself is not tested, only what lies below it.
    QString path = destination;
    for (const QString& step : relative.split(u'/')) {
        path += u'/' + step;
        if (QFileInfo(path).isSymLink())
            return false;
    }
    return true;
}

// Only the execute right is taken from the archive: one execute bit gives it to all, so 0700
// becomes readable and executable for everyone. The owner can always write, even where the archive
// says read-only, and special bits such as setuid are dropped.
QFile::Permissions permissionsOf(struct archive_entry* entry)
{
    const mode_t perm = archive_entry_perm(entry);
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                           | QFile::ReadGroup | QFile::ReadOther;
    if (perm & 0111)
        p |= QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    return p;
}

}  // namespace

ExpandResult expand(const QString& archivePath, const QString& destination)
{
    ExpandResult result;
    // Comes before the folder is made, so a refused archive does not even leave an empty
    // destination behind.
    if (!checkEntries(archivePath, result.error))
        return result;
    const QString root = QDir::cleanPath(QFileInfo(destination).absoluteFilePath());
    if (!QDir().mkpath(root)) {
        result.error = QStringLiteral("Klasör oluşturulamadı: %1").arg(QDir::toNativeSeparators(root));
        return result;
    }
    Reader reader = openReader(archivePath, result.error);
    if (!reader)
        return result;

    struct archive_entry* entry = nullptr;
    QByteArray block;
    for (;;) {
        const int rc = archive_read_next_header(reader.get(), &entry);
        if (rc == ARCHIVE_EOF)
            break;
        if (rc < ARCHIVE_WARN) {
            result.error = QStringLiteral("Arşiv okunamadı: %1").arg(QString::fromUtf8(archive_error_string(reader.get())));
            return result;
        }
        const QString relative = safeRelativeName(entryName(entry));
        const QString target = root + u'/' + relative;
        // Tested again for each entry, on the disk as it stands at that moment. A failure here
        // stops part-way, and the files already written stay.
        if (!noLinkOnTheWay(root, relative)) {
            result.error = QStringLiteral("\"%1\" bir bağlantının ardına yazılacaktı; çıkarma durduruldu.").arg(relative);
            return result;
        }
        // Folders are created but not listed in files, and their rights in the archive are not
        // applied.
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            if (!QDir().mkpath(target)) {
                result.error = QStringLiteral("Klasör oluşturulamadı: %1").arg(QDir::toNativeSeparators(target));
                return result;
            }
            continue;
        }
        // An archive may hold a file without an entry for its folder. The result is not read here:
        // if the folder could not be made, opening the file fails and reports it.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            result.error = QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(target), out.errorString());
            return result;
        }
        const void* data = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        for (;;) {
            const int r = archive_read_data_block(reader.get(), &data, &size, &offset);
            if (r == ARCHIVE_EOF)
                break;
            if (r < ARCHIVE_WARN) {
                result.error = QStringLiteral("Arşivdeki \"%1\" okunamadı: %2")
                                   .arg(relative, QString::fromUtf8(archive_error_string(reader.get())));
                return result;
            }
            // Sparse entries give offsets past what was written: the gap is zeros.
            if (offset > out.pos()) {
                // With 1000 bytes written and the next block at offset 4096, 3096 zeros go in
                // first.
                block.fill('\0', qsizetype(offset - out.pos()));
                out.write(block);
            }
            if (out.write(static_cast<const char*>(data), qint64(size)) != qint64(size)) {
                result.error = QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(target), out.errorString());
                return result;
            }
        }
        // Closed before the rights are set and the name is listed, so files names only entries
        // read to their end. The entry is still valid here, as libarchive reuses it only at the
        // next header.
        out.close();
        out.setPermissions(permissionsOf(entry));
        result.files.append(relative);
    }
    result.ok = true;
    return result;
}

ExpandResult expandFresh(const QString& archivePath, const QString& folder)
{
    // A link in the folder's place is removed itself, never followed: in a shared temporary
    // folder it may point at anyone's files.
    if (QFileInfo(folder).isSymLink())
        QFile::remove(folder);
    else
        QDir(folder).removeRecursively();
    // The results of the removals are not read; what still stands there decides. exists() follows
    // links and says no for a link to nothing, so the link itself is asked about as well. The old
    // content is gone by now, even if expand then refuses the archive.
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink()) {
        ExpandResult result;
        result.error = QStringLiteral("Klasör temizlenemedi: %1").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    return expand(archivePath, folder);
}

}  // namespace nuvri::archive
