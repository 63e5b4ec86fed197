#include "platform/net/Download.h"

#include "platform/net/CurlSupport.h"
#include "platform/net/RequestSetup.h"

#include <QDir>
#include <QFile>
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

template <typename File>
DownloadResult downloadInto(const HttpRequest& request, const QString& path)
{
    DownloadResult result;
    File file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString());
        return result;
    }
    detail::EasyHandle handle = detail::newHandle();
    if (!handle) {
        result.error = QStringLiteral("Bağlantı hazırlanamadı.");
        return result;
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
        file.cancelWriting();
        result.error = code == CURLE_WRITE_ERROR
                           ? QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString())
                           : detail::describe(code, errorBuffer, QStringLiteral("Sunucu"), detail::where(request));
        return result;
    }
    if (result.status != 200) {
        file.cancelWriting();
        result.error = QStringLiteral("Sunucu dosyayı vermedi (durum %1): %2").arg(result.status).arg(request.url);
        return result;
    }
    result.size = file.size();
    if (!file.commit()) {
        result.error = QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString());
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
