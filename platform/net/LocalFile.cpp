/*
 * Answers file: requests from the disk in the shape of an HTTP response, for requests that have
 * localFiles set.
 */
#include "platform/net/LocalFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace nuvri::net::detail {

bool answeredLocally(const HttpRequest& request)
{
    return request.localFiles && QUrl(request.url).scheme().compare(QStringLiteral("file"), Qt::CaseInsensitive) == 0;
}

QString localPath(const HttpRequest& request)
{
    return QUrl(request.url).toLocalFile();
}

HttpResponse performLocal(const HttpRequest& request)
{
    HttpResponse r;
    r.ok = true;
    QFile f(localPath(request));
    // A missing file or a folder is still an answer, with ok true and status 404, as from a
    // server.
    if (!QFileInfo(f).isFile() || !f.open(QIODevice::ReadOnly)) {
        r.status = 404;
        return r;
    }
    r.status = 200;
    r.headers.append({"Content-Length", QByteArray::number(f.size())});
    if (request.method != "HEAD")
        r.body = f.readAll();
    return r;
}

}  // namespace nuvri::net::detail
