#include "platform/net/Download.h"

#include "platform/net/CurlSupport.h"
#include "platform/net/LocalFile.h"
#include "platform/net/RequestSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace nuvri::net {

namespace {

size_t writeToFile(char* data, size_t size, size_t count, void* target)
{
    auto* file = static_cast<QFileDevice*>(target);
    const qint64 n = qint64(size * count);
    // A short count makes curl stop the transfer with a write error.
    return file->write(data, n) == n ? size * count : 0;
}

// A file written beside the target under a temporary name and moved over it when whole,
// without forcing it to the disk first: QSaveFile's interface for scratch downloads.
class ScratchFile : public QFile {
public:
    explicit ScratchFile(const QString& path)
        : QFile(path + QStringLiteral(".part"))
        , m_target(path)
    {
    }
    ~ScratchFile() override { cancelWriting(); }
    // A leftover of that name (a link included) goes first; the new file is made afresh.
    bool open(OpenMode mode) override
    {
        QFile::remove(fileName());
        return QFile::open(mode | QIODevice::NewOnly);
    }
    void cancelWriting()
    {
        if (!m_done) {
            close();
            remove();
            m_done = true;
        }
    }
    bool commit()
    {
        close();
        m_done = true;
        if (std::rename(QFile::encodeName(fileName()).constData(), QFile::encodeName(m_target).constData()) == 0)
            return true;
        remove();
        return false;
    }

private:
    QString m_target;
    bool m_done = false;
};

QString writeError(const QString& path, const QFileDevice& file)
{
    return QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString());
}

// A file: address of the request copied into the file, as a 200 answer's body would be; false
// (and the result says why) when the file is not there or cannot be written.
bool copyLocal(const HttpRequest& request, QFileDevice& file, const QString& path, DownloadResult& result)
{
    QFile source(detail::localPath(request));
    if (!QFileInfo(source).isFile() || !source.open(QIODevice::ReadOnly)) {
        result.status = 404;
        result.error = QStringLiteral("Sunucu dosyayı vermedi (durum 404): %1").arg(request.url);
        return false;
    }
    result.status = 200;
    while (!source.atEnd()) {
        const QByteArray part = source.read(1 << 20);
        if (part.isEmpty() || file.write(part) != part.size()) {
            result.error = writeError(path, file);
            return false;
        }
    }
    return true;
}

// The answer through curl into the file; false (and the result says why) unless a 200 answer
// arrived whole.
bool fetch(const HttpRequest& request, QFileDevice& file, const QString& path, DownloadResult& result)
{
    detail::EasyHandle handle = detail::newHandle();
    if (!handle) {
        result.error = QStringLiteral("Bağlantı hazırlanamadı.");
        return false;
    }
    CURL* c = handle.get();
    char errorBuffer[CURL_ERROR_SIZE];
    detail::RequestData keep;
    detail::applyRequest(c, request, keep, errorBuffer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &file);

    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    if (code != CURLE_OK) {
        result.error = code == CURLE_WRITE_ERROR ? writeError(path, file)
                                                 : detail::describe(code, errorBuffer, QStringLiteral("Sunucu"),
                                                                    detail::where(request));
        return false;
    }
    if (result.status != 200) {
        result.error = QStringLiteral("Sunucu dosyayı vermedi (durum %1): %2").arg(result.status).arg(request.url);
        return false;
    }
    return true;
}

template <typename File>
DownloadResult downloadInto(const HttpRequest& request, const QString& path)
{
    DownloadResult result;
    File file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = writeError(path, file);
        return result;
    }
    const bool whole = detail::answeredLocally(request) ? copyLocal(request, file, path, result)
                                                        : fetch(request, file, path, result);
    if (!whole) {
        file.cancelWriting();
        return result;
    }
    result.size = file.size();
    if (!file.commit()) {
        result.error = writeError(path, file);
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace

DownloadResult download(const HttpRequest& request, const QString& path, bool syncToDisk)
{
    return syncToDisk ? downloadInto<QSaveFile>(request, path) : downloadInto<ScratchFile>(request, path);
}

qint64 remoteSize(HttpRequest request)
{
    request.method = "HEAD";
    const HttpResponse answer = perform(request);
    if (!answer.ok || answer.status != 200)
        return -1;
    bool number = false;
    const qint64 size = answer.header("Content-Length").trimmed().toLongLong(&number);
    return number && size >= 0 ? size : -1;
}

}  // namespace nuvri::net
