/*
 * Keeps a persistent queue of file moves and deletions as a JSON array. An add reads the whole
 * list, appends one object and writes the list back; a run takes the entries in order, collects
 * the failed ones and writes those back as the new list. Nothing stays in memory between calls, so
 * the file is the one shared state, and an empty queue means no file at all.
 */
#include "jobnotice/kit/BekleyenIslemler.h"

#include "platform/proc/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

namespace nuvri::sigortakiti {

namespace {

QString turAdi(BekleyenTur tur)
{
    switch (tur) {
    case BekleyenTur::Degistir:
        return QStringLiteral("degistir");
    case BekleyenTur::DosyaSil:
        return QStringLiteral("dosyaSil");
    case BekleyenTur::KlasorSil:
        return QStringLiteral("klasorSil");
    }
    return {};
}

// A missing file, one that cannot be opened and text that is not a JSON array read alike as an
// empty list.
QJsonArray oku(const KitOrtami& ortam)
{
    QFile f(BekleyenIslemDosyasi(ortam));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).array();
}

bool yaz(const KitOrtami& ortam, const QJsonArray& liste)
{
    // Success here means the file is gone, also when there was none before.
    if (liste.isEmpty()) {
        QFile::remove(BekleyenIslemDosyasi(ortam));
        return !QFile::exists(BekleyenIslemDosyasi(ortam));
    }
    QDir().mkpath(ortam.kitKoku);
    // QSaveFile puts the new list in place at commit, so a write that breaks off leaves the old
    // list whole.
    QSaveFile f(BekleyenIslemDosyasi(ortam));
    return f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(liste).toJson()) >= 0 && f.commit();
}

// Entries act only on the kit's own places.
bool yeriUygun(const KitOrtami& ortam, const QString& yol)
{
    return !yol.isEmpty() && (proc::liesIn(yol, ortam.kitKoku) || proc::liesIn(yol, ortam.geciciKlasor));
}

bool uygula(const QJsonObject& is)
{
    const QString tur = is.value(u"tur").toString();
    const QString yol = is.value(u"yol").toString();
    const QString hedef = is.value(u"hedef").toString();
    if (tur == u"degistir") {
        // A file still in use waits for the start after.
        if (!QFileInfo::exists(yol) || DosyaKullanimdaMi(hedef))
            return false;
        // rename replaces an existing destination in one step, where QFile::rename would refuse
        // it.
        return std::rename(QFile::encodeName(yol).constData(), QFile::encodeName(hedef).constData()) == 0;
    }
    // A path that no longer exists counts as done, so the entry does not come back at the next
    // start.
    if (tur == u"dosyaSil")
        return QFile::remove(yol) || !QFileInfo::exists(yol);
    if (tur == u"klasorSil")
        return QDir(yol).removeRecursively() || !QFileInfo::exists(yol);
    return false;
}

}  // namespace

QString BekleyenIslemDosyasi(const KitOrtami& ortam)
{
    return ortam.kitKoku + QStringLiteral("/bekleyen_islemler.json");
}

bool BekleyenIslemEkle(const KitOrtami& ortam, BekleyenTur tur, const QString& yol, const QString& hedef)
{
    QJsonArray liste = oku(ortam);
    QJsonObject is{{QStringLiteral("tur"), turAdi(tur)}, {QStringLiteral("yol"), QDir::cleanPath(yol)}};
    if (!hedef.isEmpty())
        is.insert(QStringLiteral("hedef"), QDir::cleanPath(hedef));
    liste.append(is);
    return yaz(ortam, liste);
}

int BekleyenIslemleriCalistir(const KitOrtami& ortam)
{
    const QJsonArray liste = oku(ortam);
    if (liste.isEmpty())
        return 0;
    QJsonArray kalan;
    int yapilan = 0;
    for (const QJsonValue& deger : liste) {
        const QJsonObject is = deger.toObject();
        const QString yol = is.value(u"yol").toString();
        const QString hedef = is.value(u"hedef").toString();
        const QString ad = QFileInfo(hedef.isEmpty() ? yol : hedef).fileName();
        // A path outside the kit's places is logged and dropped, not kept, since another start
        // would not change the answer.
        if (!yeriUygun(ortam, yol) || (!hedef.isEmpty() && !yeriUygun(ortam, hedef))) {
            KitLogYaz(ortam, QStringLiteral("HATA: Bekleyen işlem kitin klasörleri dışında, yapılmadı: ") + yol);
            continue;
        }
        if (uygula(is)) {
            ++yapilan;
            KitLogYaz(ortam, QStringLiteral("BİLGİ: Bekleyen işlem yapıldı: ") + ad);
        } else if (QFileInfo::exists(yol)) {
            // Only an entry whose source still exists is worth another try. If the same move was
            // queued twice, the first run uses up the ".new" copy and the second entry ends here
            // silently.
            kalan.append(is);
            KitLogYaz(ortam, QStringLiteral("HATA: Bekleyen işlem yapılamadı: ") + ad);
        }
    }
    yaz(ortam, kalan);
    return yapilan;
}

}  // namespace nuvri::sigortakiti
