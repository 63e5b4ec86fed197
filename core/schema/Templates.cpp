// Building database files from the catalogue, through a temporary file renamed into place.
#include "core/schema/Templates.h"

#include "core/schema/Catalogue.h"
#include "core/schema/IlIlceVerisi.h"
#include "platform/db/FileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <functional>
#include <system_error>

namespace nuvri::schema {

namespace {

using Doldurucu = std::function<void(db::Database&)>;

// The temporary file sits in the target's own folder, so the later move stays within one file
// system. The random part keeps two builds of the same target apart: "/veri/Mdx/kurum.mdx" gives
// "/veri/Mdx/.kurum.mdx.", 32 hex digits and ".tmp".
QString geciciAd(const QString& hedef)
{
    const QFileInfo fi(hedef);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".") +
           QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
}

// Removes the file and the rollback journal SQLite may leave beside it. A missing file only makes
// QFile::remove return false, which is ignored, so this can run at any stage of the build.
void geciciyiSil(const QString& gecici)
{
    QFile::remove(gecici);
    QFile::remove(gecici + QStringLiteral("-journal"));
}

// Builds the file under a temporary name in the target's folder, then moves it over the
// target in one step (or, with `uzerineYazma` false, only when no target exists).
void dosyaOlustur(const QString& hedef, const Doldurucu& doldur, bool uzerineYazma)
{
    const QFileInfo fi(hedef);
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(fi.absolutePath()))
        throw db::Error(db::ErrorKind::ReadOnly,
                        QStringLiteral("Klasör oluşturulamadı: %1").arg(fi.absolutePath()));
    // Refuses early, before the work of building; the placing step below tests again.
    if (!uzerineYazma && fi.exists())
        throw db::Error(
            db::ErrorKind::Other,
            QStringLiteral("Veritabanı dosyası zaten var, değiştirilmedi: %1").arg(hedef));

    const QString gecici = geciciAd(fi.absoluteFilePath());
    try {
        // With the mode of the file it replaces (or a new file's) from its first byte.
        if (!db::makeWorkingFile(gecici, fi.absoluteFilePath()))
            throw db::Error(db::ErrorKind::ReadOnly,
                            QStringLiteral("Veritabanı dosyası yazılamadı: %1").arg(gecici));
        db::Database vt = db::Database::open(gecici, db::OpenMode::Create);
        // If the filler throws, vt is destroyed before the handler below runs, so the temporary
        // file is removed only after its database object is gone.
        doldur(vt);
        // Closed before the move, so that no open connection still refers to the temporary name.
        vt.close();
    } catch (...) {
        // Catches errors of every type, as the filler may throw more than db::Error, and passes
        // them on unchanged.
        geciciyiSil(gecici);
        throw;
    }

    // Without `uzerineYazma` a target that appeared in the meantime is not replaced.
    const std::error_code hata = uzerineYazma ? db::placeFile(gecici, fi.absoluteFilePath())
                                              : db::placeNewFile(gecici, fi.absoluteFilePath());
    if (hata) {
        geciciyiSil(gecici);
        throw db::Error(db::ErrorKind::ReadOnly,
                        QStringLiteral("Veritabanı dosyası yazılamadı: %1 (%2)")
                            .arg(hedef, QString::fromLocal8Bit(hata.message().c_str())));
    }
    geciciyiSil(gecici);
}

void yilDoldur(db::Database& vt)
{
    YilVeritabaniniDoldur(vt);
}

// Both calls open transactions of their own inside this one, so tables and bank rows are committed
// together. The tables come first because the rows go into Bankalar.
void kurumDoldur(db::Database& vt)
{
    db::Transaction t(vt);
    SablonOlustur(vt, kurumVeritabaniKatalogu());
    KurumBaslangicVerileriniYaz(vt);
    t.commit();
}

// A relative program path is resolved against the current directory.
QString sablonYolu(const QString& programYolu, const QString& dosya)
{
    return QDir(programYolu).absoluteFilePath(QStringLiteral("Mdx/") + dosya);
}

} // namespace

void SablonOlustur(db::Database& db, const std::vector<db::TableDef>& tablolar)
{
    db::Transaction t(db);
    for (const db::TableDef& tablo : tablolar)
        db.createTable(tablo);
    t.commit();
}

void YilVeritabaniniDoldur(db::Database& db)
{
    db::Transaction t(db);
    // The provinces are added to tables this call creates, so the order matters.
    SablonOlustur(db, yilVeritabaniKatalogu());
    EksikIlleriEkle(db);
    t.commit();
}

// Inserts without looking for rows already present, so it is meant for a freshly created Bankalar
// table. The branch is stored as empty text, not Null.
void KurumBaslangicVerileriniYaz(db::Database& db)
{
    db::Transaction t(db);
    for (const QString& banka : baslangicBankalari())
        db.execute(QStringLiteral("INSERT INTO Bankalar (Banka_Adi, Banka_Subesi) VALUES (?, ?)"),
                   {banka, QStringLiteral("")});
    t.commit();
}

QString YilSablonuOlustur(const QString& programYolu)
{
    const QString yol = sablonYolu(programYolu, QStringLiteral("ogrenci.mdx"));
    dosyaOlustur(yol, yilDoldur, true);
    return yol;
}

QString KurumSablonuOlustur(const QString& programYolu)
{
    const QString yol = sablonYolu(programYolu, QStringLiteral("kurum.mdx"));
    dosyaOlustur(yol, kurumDoldur, true);
    return yol;
}

QString SabitSablonuOlustur(const QString& programYolu)
{
    const QString yol = sablonYolu(programYolu, QStringLiteral("SABIT.MDX"));
    // Only tables are made here, so the transaction inside SablonOlustur is enough.
    dosyaOlustur(
        yol, [](db::Database& vt) { SablonOlustur(vt, sabitVeritabaniKatalogu()); }, true);
    return yol;
}

void YeniYilVeritabani(const QString& path)
{
    // The same filler as the year template, but an existing file is refused.
    dosyaOlustur(path, yilDoldur, false);
}

void YeniKurumVeritabani(const QString& path)
{
    dosyaOlustur(path, kurumDoldur, false);
}

void IlIlceGuncellemeDosyasiOlustur(const QString& path)
{
    dosyaOlustur(path, IlIlceGuncellemeDosyasiniDoldur, false);
}

} // namespace nuvri::schema
