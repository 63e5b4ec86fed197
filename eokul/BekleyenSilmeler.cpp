/*
 * Keeps a list of paths in a JSON file and works through it later. Adding reads the list, appends
 * and writes it back; the run deletes what it can and writes back only the failures. The place
 * check is made both when a path is added and again before it is deleted, because the file may
 * have changed in between.
 */
#include "eokul/BekleyenSilmeler.h"

#include "platform/proc/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace nuvri::eokul {

namespace {

QStringList oku(const AktarimOrtami& ortam)
{
    QFile f(BekleyenSilmeDosyasi(ortam));
    // A list that cannot be opened counts as empty, and so does one that is not a JSON array.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList yollar;
    for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).array())
        yollar << v.toString();
    return yollar;
}

bool yaz(const AktarimOrtami& ortam, const QStringList& yollar)
{
    const QString dosya = BekleyenSilmeDosyasi(ortam);
    // An empty list is stored as no file at all; a file that was already absent is success too.
    if (yollar.isEmpty())
        return QFile::remove(dosya) || !QFileInfo::exists(dosya);
    QDir().mkpath(ortam.anaKlasor);
    // QSaveFile replaces the old list only at commit, so a failed write leaves the earlier list
    // whole.
    QSaveFile f(dosya);
    return f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(QJsonArray::fromStringList(yollar)).toJson()) >= 0
           && f.commit();
}

// Only what the downloads leave: the temporary folder's content, never the folder itself.
bool yeriUygun(const AktarimOrtami& ortam, const QString& yol)
{
    // Both sides are cleaned before comparison, so a trailing slash or a "x/.." that leads back to
    // the folder itself is also refused.
    return !yol.isEmpty() && !ortam.geciciKlasor.isEmpty() && proc::liesIn(yol, ortam.geciciKlasor)
           && QDir::cleanPath(yol) != QDir::cleanPath(ortam.geciciKlasor);
}

bool sil(const QString& yol)
{
    const QFileInfo f(yol);
    // A link to a folder is removed as a link; its target's content is not touched.
    if (f.isDir() && !f.isSymLink())
        QDir(yol).removeRecursively();
    else
        QFile::remove(yol);
    // Success is judged by what is left, so a path already gone counts as done. exists() follows
    // links and misses a dangling one, hence the second test.
    return !QFileInfo::exists(yol) && !QFileInfo(yol).isSymLink();
}

}  // namespace

QString BekleyenSilmeDosyasi(const AktarimOrtami& ortam)
{
    return ortam.anaKlasor + QStringLiteral("/bekleyen_silmeler.json");
}

bool YenidenBaslatmadaSil(const AktarimOrtami& ortam, const QString& yol)
{
    if (!yeriUygun(ortam, yol))
        return false;
    QStringList yollar = oku(ortam);
    // The cleaned form is stored, so two spellings of one path make one entry.
    const QString temiz = QDir::cleanPath(yol);
    if (!yollar.contains(temiz))
        yollar << temiz;
    return yaz(ortam, yollar);
}

int BekleyenSilmeleriCalistir(const AktarimOrtami& ortam)
{
    const QStringList yollar = oku(ortam);
    if (yollar.isEmpty())
        return 0;
    QStringList kalan;
    int yapilan = 0;
    for (const QString& yol : yollar) {
        // Skipped without going into `kalan`, so an entry outside the folder drops off the list.
        if (!yeriUygun(ortam, yol))
            continue;
        if (sil(yol))
            ++yapilan;
        else
            kalan << yol;
    }
    yaz(ortam, kalan);
    return yapilan;
}

}  // namespace nuvri::eokul
