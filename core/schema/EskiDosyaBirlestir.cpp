// The merge of the older IS, KO and SB files into the year database.
#include "core/schema/EskiDuzenGocu.h"

#include "core/schema/EskiDuzenGocuIc.h"
#include "core/schema/YilGuncelleAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/FileMode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace nuvri::schema {

using namespace goc;

namespace {

// Named once because the merge looks this table up in the IS copy, copies its structure and fills
// gaps in it in the year database.
const QString kIsletme = QStringLiteral("isletme_Bilgisi");

// Columns dropped from the IS working copy before CopyStruct runs. CopyStruct adds each source
// field the target lacks, so a column left in place here would be carried into the year database.
const char* const kEskiIsletmeAlanlari[] = {
    "K_Semt_Kodu", "K_isveren_vekil_dogum_yeri", "K_isveren_vekil_dogum_tarihi", "K_isveren_vekil_adresi1",
    "K_isveren_vekil_adresi2", "Okul_Adi", "Okul_No", "K_ders_yili", "TehlikeDerecesi", "isyeriSinifi",
};
// The same for KoordinatorBilgisi in the KO working copy.
const char* const kEskiOgretmenAlanlari[] = {
    "KO_Ogretmen_Bolum", "KO_Ogretmen_Bolumu", "okul_no", "okul_adi", "ders_yili", "KO_isletme_adi",
};
// EskiDuzenGocu.cpp has a list with the same columns for preparing the IS file; a column added to
// one belongs in the other too.
const char* const kIsletmeAdresAlanlari[] = {
    "K_il", "K_ilce", "K_Semt", "K_Koy", "K_Bulvar", "K_Cadde", "K_Sokak", "K_DisKapi", "K_icKapi", "K_PostaKodu", "K_CepTel",
};

void alanSilVarsa(db::Database& db, const QString& tablo, const char* alan)
{
    // Lets the callers pass the whole list without knowing which columns a given older file still
    // has.
    const QString a = QString::fromLatin1(alan);
    if (db.fieldExists(tablo, a))
        db.dropField(tablo, a);
}

// A working copy of an older file next to it, removed with the object: the merge changes the
// copy, so the file itself stays as it was until the merge has been committed. It has the
// file's mode from its first byte.
class CalismaKopyasi {
public:
    explicit CalismaKopyasi(const QString& asil)
        : m_yol(asil + QStringLiteral(".goc"))
    {
        // Clears a copy left behind by a run that did not reach the destructor.
        QFile::remove(m_yol);
        if (!db::copyFile(asil, m_yol, asil).isEmpty())
            throw db::Error(db::ErrorKind::ReadOnly,
                            QStringLiteral("%1 dosyasının çalışma kopyası alınamadı.")
                                .arg(QDir::toNativeSeparators(asil)));
        m_db.emplace(db::Database::open(m_yol));
    }
    ~CalismaKopyasi()
    {
        // The database is closed before its file is removed, because Windows refuses to delete a
        // file that is still open.
        m_db.reset();
        QFile::remove(m_yol);
    }
    // Two objects with one path would both delete the same working file, so copying is ruled out.
    CalismaKopyasi(const CalismaKopyasi&) = delete;
    CalismaKopyasi& operator=(const CalismaKopyasi&) = delete;
    db::Database& db() { return *m_db; }

private:
    QString m_yol;
    std::optional<db::Database> m_db;
};

// Carries over structure, not rows; the Eski... functions copy rows afterwards. A table named in
// `haric` is skipped whatever its case, and an empty `haric` skips nothing.
void tablolariKopyala(db::Database& kaynak, db::Database& yil, const QString& haric = {})
{
    for (const QString& t : kaynak.tableNames()) {
        if (!haric.isEmpty() && t.compare(haric, Qt::CaseInsensitive) == 0)
            continue;
        // CopyStruct takes the target name by reference and may shorten it, so it gets a string of
        // its own for each table.
        QString hedefAdi = t;
        CopyStruct(kaynak, yil, t, hedefAdi, true);
        // Pending events, such as repaints, get their turn between tables.
        QCoreApplication::processEvents();
    }
}

// Closes the shared recordsets before the merge alters tables, and leaves their holders empty so
// that no closed recordset can be reached through them.
void paylasilanKayitlariKapat()
{
    AcikVeritabanlari& a = acikVeritabanlari();
    for (auto* rs : {&a.gRsIsletme, &a.gRsKoordinator, &a.gRsKoordGorev, &a.gRsOgrenci, &a.gRsDevamsizlik,
                     &a.gRsOgrenciSayilari, &a.gRsKullanici, &a.gRsIl, &a.gRsIlce, &a.gRsKullaniciListesi}) {
        if (*rs) {
            (*rs)->close();
            rs->reset();
        }
    }
}

} // namespace

// Backs up the files, merges working copies into the year database in one transaction, and deletes
// the older files after the commit. Returns notes for the user about missing or undeletable files.
// A db::Error from the merge itself is rethrown with the place of the backups.
QStringList EskiDosyalariBirlestir()
{
    db::Database& yil = ogrenciDb();
    const QString basarisiz = QStringLiteral("Eski veri dosyaları (İşletme, Koordinatör, Sabit Bilgiler) yıl veri "
                                             "tabanına aktarılamadı");
    // The older files are deleted after the commit below, so that commit has to be final. Nested
    // in an outer transaction, it could still be undone once the sources were gone.
    if (yil.transactionDepth() > 0)
        throw db::Error(db::ErrorKind::Misuse,
                        basarisiz + QStringLiteral(": yıl veri tabanında bitmemiş bir işlem var. Hiçbir dosya "
                                                   "değiştirilmedi."));

    const OturumBilgisi& o = oturum();
    // School number plus the first four characters of the school year, as in EskiDosyaYolu:
    // "123456" and a year starting with 2023 give "1234562023".
    const QString sonEk = o.gOkulNo + o.gDersYili.left(4);
    const QString yedekKlasoru = VersiyonYedekKlasoru();
    const QString damga = VersiyonDamgasi(QDateTime::currentDateTime());
    QDir().mkpath(yedekKlasoru);
    paylasilanKayitlariKapat();

    struct Dosya {
        QString onEk;
        QString yol;
        // Looked up once, so the backup, merge, notes and deletion agree on which files took part.
        bool var;
    };
    std::vector<Dosya> dosyalar;
    // The order is fixed: the code below reads the list by position, with 0 the year database, 1
    // IS, 2 KO and 3 SB.
    dosyalar.push_back({QStringLiteral("OG"), yil.path(), true});
    for (const QString& onEk : {QStringLiteral("IS"), QStringLiteral("KO"), QStringLiteral("SB")}) {
        const QString yol = EskiDosyaYolu(onEk);
        dosyalar.push_back({onEk, yol, QFileInfo::exists(yol)});
    }

    // The copies come first: the merge starts only when every file is safe.
    for (const Dosya& d : dosyalar) {
        if (!d.var)
            continue;
        const QString yedek = yedekKlasoru + QLatin1Char('/') + d.onEk + sonEk + damga + QStringLiteral(".MDB");
        // A copy of the same name can only be one this same second made of the same files
        // (a merge that failed and was run again): it is taken anew.
        if (QFileInfo::exists(yedek))
            QFile::remove(yedek);
        // The result is an error text, so an empty one means success. A failure stops here, before
        // any working copy or transaction exists.
        if (!db::copyFile(d.yol, yedek, d.yol).isEmpty())
            throw db::Error(db::ErrorKind::ReadOnly,
                            basarisiz + QStringLiteral(": %1 dosyasının yedeği %2 klasörüne alınamadı. Hiçbir dosya "
                                                       "değiştirilmedi.")
                                .arg(QFileInfo(d.yol).fileName(), QDir::toNativeSeparators(yedekKlasoru)));
    }

    QStringList notlar;
    try {
        // Declared before the transaction and inside the try, so the transaction ends first and
        // the working copies are gone before the originals are deleted or an error is reported.
        std::optional<CalismaKopyasi> is, ko, sb;
        if (dosyalar[1].var)
            is.emplace(dosyalar[1].yol);
        if (dosyalar[2].var)
            ko.emplace(dosyalar[2].yol);
        if (dosyalar[3].var)
            sb.emplace(dosyalar[3].yol);
        for (const Dosya& d : dosyalar)
            if (!d.var)
                notlar << QStringLiteral("%1 dosyası bulunamadı; onun yerine boş bir dosya aktarılmış sayıldı.")
                              .arg(QFileInfo(d.yol).fileName());

        // One transaction spans all three files, so a failure in SB also undoes what IS and KO
        // brought in.
        db::Transaction islem(yil);

        if (is) {
            db::Database& d = is->db();
            if (d.tableExists(kIsletme)) {
                // Must come before CopyStruct, which would otherwise add these columns to the year
                // database.
                for (const char* a : kEskiIsletmeAlanlari)
                    alanSilVarsa(d, kIsletme, a);
                QString hedefAdi = kIsletme;
                // Structure goes before rows: satirlariKopyala fills just the columns both sides
                // have and copies nothing if the target table is absent.
                CopyStruct(d, yil, kIsletme, hedefAdi, true);
            }
            EskiIsletmeleriAktar(d);
        }
        // The workplaces have the current address columns whatever the IS file held, so the
        // merge is not started again.
        if (!yil.tableExists(kIsletme))
            yil::tabloOlustur(yil, kIsletme);
        for (const char* a : kIsletmeAdresAlanlari)
            yil::alanEkle(yil, kIsletme, QString::fromLatin1(a));

        if (ko) {
            db::Database& d = ko->db();
            const QString ogretmen = QStringLiteral("KoordinatorBilgisi");
            if (d.tableExists(ogretmen)) {
                // Renaming keeps the stored values under the new name. It is skipped when the new
                // column is already there, since the two names would clash.
                if (d.fieldExists(ogretmen, QStringLiteral("KO_Ogretmen_Semt_Kodu"))
                    && !d.fieldExists(ogretmen, QStringLiteral("KO_Ogretmen_Semt")))
                    d.renameField(ogretmen, QStringLiteral("KO_Ogretmen_Semt_Kodu"), QStringLiteral("KO_Ogretmen_Semt"));
                // Comes after the rename, because a missing field is left alone by this call.
                metinAlaniGenislet(d, ogretmen, QStringLiteral("KO_Ogretmen_Semt"), 50);
                for (const char* a : kEskiOgretmenAlanlari)
                    alanSilVarsa(d, ogretmen, a);
            }
            // All tables of KO get their structure here; rows follow for the four tables that
            // EskiOgretmenTablolariniAktar names.
            tablolariKopyala(d, yil);
            EskiOgretmenTablolariniAktar(d);
        }

        if (sb) {
            // Okullar is kept out of the year database: its structure is skipped here and the row
            // copy does not list it.
            tablolariKopyala(sb->db(), yil, QStringLiteral("Okullar"));
            EskiTablolariKopyala(sb->db());
        }

        // Dropped whether they came with an older file or were already in the year database, and
        // inside the transaction, so a failure brings them back.
        for (const QString& t : {QStringLiteral("Ogrenci_isletme_Devam"), QStringLiteral("Ogrenci_Prim")})
            if (yil.tableExists(t))
                yil.dropTable(t);
        islem.commit();
    } catch (const db::Error& e) {
        // Kind and both codes are passed on, so a caller can still tell the causes apart; the
        // message is extended with the backup folder.
        throw db::Error(e.kind(),
                        basarisiz + QStringLiteral(": %1\nYıl veri tabanı ve eski dosyalar değiştirilmedi; yedekleri "
                                                   "%2 klasöründedir.")
                                        .arg(e.message(), QDir::toNativeSeparators(yedekKlasoru)),
                        e.primaryCode(), e.extendedCode());
    }

    // Starts at 1 because entry 0 is the year database itself. The merge is already committed, so
    // a failed deletion becomes a note instead of an error.
    for (std::size_t i = 1; i < dosyalar.size(); ++i)
        if (dosyalar[i].var && !QFile::remove(dosyalar[i].yol))
            notlar << QStringLiteral("%1 dosyası aktarıldı ama silinemedi; yedeği %2 klasöründedir.")
                          .arg(QFileInfo(dosyalar[i].yol).fileName(), QDir::toNativeSeparators(yedekKlasoru));
    return notlar;
}

} // namespace nuvri::schema
