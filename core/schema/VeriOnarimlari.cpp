// The data repairs of the school selection and of the year-database upgrade.
#include "core/schema/VeriOnarimlari.h"

#include "core/lib/TextHelpers.h"
#include "core/schema/IsletmeAdiDegistir.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <vector>

namespace nuvri::schema {

namespace {

QString q(const QString& ad)
{
    QString s = ad;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Runs one repair as a transaction; a failure comes back with the repair's name and the
// assurance that its data was left as it was.
template <typename F>
void onarimIslemi(db::Database& db, const QString& ad, F&& is)
{
    try {
        db::Transaction islem(db);
        is();
        islem.commit();
    } catch (const db::Error& e) {
        throw db::Error(e.kind(),
                        QStringLiteral("Veri onarımı yapılamadı (%1): %2\nBu onarımın verileri değiştirilmedi.")
                            .arg(ad, e.message()),
                        e.primaryCode(), e.extendedCode());
    }
}

// The column of every row whose trimmed value differs from its cleaned form gets the cleaned
// form. The rows are read once, whole (a filter in SQL for everything the cleaning removes costs
// the engine far more than the read), and only a value TemizlikGerekli finds is cleaned; the
// changes are written after the read, in its order.
void metinSutunuTemizle(db::Database& db, const QString& tablo, const QString& sutun)
{
    std::vector<std::pair<QVariant, QString>> degisenler;
    db.eachRow(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(q(sutun), q(tablo)), {},
               [&](const QVariantList& s) {
                   const QString kirpik = NullTrim(s[1]);
                   if (!TemizlikGerekli(kirpik))
                       return;
                   QString temiz = TemizleMetin(kirpik);
                   if (temiz != kirpik)
                       degisenler.emplace_back(s[0], std::move(temiz));
               });
    for (const auto& [satir, temiz] : degisenler)
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(q(tablo), q(sutun)), {temiz, satir});
}

QString bosluksuzAnahtar(const QString& temizAd)
{
    QString k = TurkceBuyukHarf(temizAd);
    k.remove(QLatin1Char(' '));
    return k;
}

QString sirali(const QString& temizAd, int k)
{
    return k == 1 ? temizAd : temizAd + QStringLiteral(" (%1)").arg(k);
}

} // namespace

void check_ktr_alani_kontrol_et()
{
    db::Database& db = ogrenciDb();
    onarimIslemi(db, QStringLiteral("check_ktr"), [&] {
        db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET check_ktr = '1' "
                                  "WHERE check_ktr IS NULL OR TRIM(check_ktr) = ''"));
    });
}

bool AdSoyadTemizle(db::Database& db, const QString& tablo, const QString& adAlani,
                    const QString& soyadAlani)
{
    return AdSoyadTemizle(db, tablo, {{adAlani, soyadAlani}});
}

bool AdSoyadTemizle(db::Database& db, const QString& tablo, const std::vector<AdSoyadAlanlari>& ciftler)
{
    try {
        // A pair whose columns the table lacks is left out, as its own pass would have failed.
        std::vector<AdSoyadAlanlari> var;
        QStringList sutunlar;
        for (const AdSoyadAlanlari& c : ciftler) {
            if (!db.fieldExists(tablo, c.ad) || !db.fieldExists(tablo, c.soyad))
                continue;
            var.push_back(c);
            sutunlar << q(c.ad) << q(c.soyad);
        }
        if (var.empty())
            return ciftler.empty();
        db::Transaction islem(db);
        // Every row is read once and tested here, the changes written after the read in its
        // order (see metinSutunuTemizle).
        struct Degisen {
            QVariant satir;
            std::size_t cift;
            QString ad;
            QString soyad;
        };
        std::vector<Degisen> degisenler;
        db.eachRow(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                       .arg(sutunlar.join(QStringLiteral(", ")), q(tablo)),
                   {}, [&](const QVariantList& s) {
                       for (std::size_t i = 0; i < var.size(); ++i) {
                           const QString ad = NullTrim(s[1 + 2 * i], kirpmadan).toString();
                           const QString soyad = NullTrim(s[2 + 2 * i], kirpmadan).toString();
                           if (!TemizlikGerekli(ad) && !TemizlikGerekli(soyad))
                               continue;
                           QString temizAd = TemizleMetin(ad);
                           QString temizSoyad = TemizleMetin(soyad);
                           if (temizAd != ad || temizSoyad != soyad)
                               degisenler.push_back({s[0], i, std::move(temizAd), std::move(temizSoyad)});
                       }
                   });
        for (const Degisen& d : degisenler) {
            try {
                db.execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE rowid = ?")
                               .arg(q(tablo), q(var[d.cift].ad), q(var[d.cift].soyad)),
                           {d.ad, d.soyad, d.satir});
            } catch (const db::Error& e) {
                // Two rows that the cleaning makes equal under a unique key: the row keeps its
                // stored names, the others are still cleaned.
                if (e.kind() != db::ErrorKind::DuplicateKey)
                    throw;
            }
        }
        islem.commit();
        return var.size() == ciftler.size();
    } catch (const db::Error&) {
        return false;
    }
}

void TemizleIsletmeler()
{
    db::Database& db = ogrenciDb();
    onarimIslemi(db, QStringLiteral("görev çizelgesi işletme adları"), [&] {
        metinSutunuTemizle(db, QStringLiteral("Koord_GorevGiris_Cizelgesi"), QStringLiteral("KG_Isletme_Adi"));
    });
}

void TemizleOgrencibilgisiIsletme()
{
    db::Database& db = ogrenciDb();
    onarimIslemi(db, QStringLiteral("öğrencilerin işletme adları"), [&] {
        metinSutunuTemizle(db, QStringLiteral("OgrenciBilgisi"), QStringLiteral("ogr_calistigi_isyerinin_adi"));
    });
}

void TemizleOgrencibilgisiIsletmeTablo()
{
    db::Database& db = ogrenciDb();
    onarimIslemi(db, QStringLiteral("işletme adları"), [&] {
        struct Isletme {
            qint64 satir;
            QString ad;    // as stored
            QString temiz; // IsletmeAdiTemizle of the trimmed name
            QString yeni;
        };
        std::vector<Isletme> isletmeler;
        QHash<QString, std::vector<std::size_t>> gruplar;
        QStringList anahtarSirasi;
        for (const QVariantList& s :
             db.rows(QStringLiteral("SELECT rowid, K_Adi FROM isletme_Bilgisi ORDER BY K_Adi, rowid"))) {
            const QString ad = NullTrim(s[1], kirpmadan).toString();
            const QString temiz = IsletmeAdiTemizle(NullTrim(s[1]));
            if (temiz.trimmed().isEmpty())
                continue; // nothing to name it by: left as it is
            const QString anahtar = bosluksuzAnahtar(temiz);
            if (!gruplar.contains(anahtar))
                anahtarSirasi << anahtar;
            gruplar[anahtar].push_back(isletmeler.size());
            isletmeler.push_back({s[0].toLongLong(), ad, temiz, {}});
        }

        // Within a group, a workplace that already carries one of the group's names keeps it;
        // the others take the free names in reading order. So a clean list never changes and
        // no name moves from one workplace to another between two selections. A name another
        // group's workplace keeps or is given is not free ("ABC (2) (3)" is a group of its own
        // whose first name the second "ABC" holds), so no two workplaces end under one name.
        QSet<QString> alinan; // as the unique key tells names apart
        QHash<QString, QSet<int>> doluSiralar;
        for (const QString& anahtar : anahtarSirasi) {
            const std::vector<std::size_t>& grup = gruplar[anahtar];
            const int n = static_cast<int>(grup.size());
            QSet<int>& dolu = doluSiralar[anahtar];
            for (std::size_t i : grup) {
                Isletme& w = isletmeler[i];
                for (int k = 1; k <= n; ++k) {
                    if (!dolu.contains(k) && w.ad == sirali(w.temiz, k)) {
                        dolu.insert(k);
                        w.yeni = w.ad;
                        alinan.insert(TurkceBuyukHarf(w.ad));
                        break;
                    }
                }
            }
        }
        for (const QString& anahtar : anahtarSirasi) {
            QSet<int>& dolu = doluSiralar[anahtar];
            int k = 1;
            for (std::size_t i : gruplar[anahtar]) {
                Isletme& w = isletmeler[i];
                if (!w.yeni.isNull())
                    continue;
                while (dolu.contains(k) || alinan.contains(TurkceBuyukHarf(sirali(w.temiz, k))))
                    ++k;
                dolu.insert(k);
                w.yeni = sirali(w.temiz, k);
                alinan.insert(TurkceBuyukHarf(w.yeni));
            }
        }

        // Renamed through a name of their own first, so that two workplaces can trade names
        // under the unique key; the cascade carries each step to every table naming them.
        std::vector<const Isletme*> degisenler;
        for (const Isletme& w : isletmeler)
            if (w.yeni != w.ad)
                degisenler.push_back(&w);
        auto geciciAd = [](const Isletme& w) { return QStringLiteral("\x01#%1").arg(w.satir); };
        for (const Isletme* w : degisenler)
            IsletmeAdiniTablolardaDegistir(db, w->ad, geciciAd(*w));
        for (const Isletme* w : degisenler)
            IsletmeAdiniTablolardaDegistir(db, geciciAd(*w), w->yeni);
    });
}

void Temizle_Koord_Ad_Soyad()
{
    db::Database& db = ogrenciDb();
    AdSoyadTemizle(db, QStringLiteral("Koord_GorevGiris_Cizelgesi"), QStringLiteral("KG_Adi"),
                   QStringLiteral("KG_Soyadi"));
    AdSoyadTemizle(db, QStringLiteral("KoordinatorBilgisi"), QStringLiteral("KO_Ogretmen_Adi"),
                   QStringLiteral("KO_Ogretmen_Soyadi"));
    // The students' teacher names and their own names in one read of the students.
    AdSoyadTemizle(db, QStringLiteral("OgrenciBilgisi"),
                   {{QStringLiteral("Ogr_Ogretmen_Adi"), QStringLiteral("Ogr_Ogretmen_Soyadi")},
                    {QStringLiteral("Ogr_Adi"), QStringLiteral("Ogr_Soyadi")}});
    // The workplace list goes first: its renames carry the exact stored names to the students
    // and duty rows, before their texts are cleaned (which could otherwise make the students of
    // two different workplaces name the same one).
    TemizleOgrencibilgisiIsletmeTablo();
    TemizleIsletmeler();
    TemizleOgrencibilgisiIsletme();
}

void IsletmeAdiAlaniGenislet()
{
    db::Database& db = ogrenciDb();
    const QString tablo = QStringLiteral("isletme_Bilgisi");
    const std::optional<db::FieldDef> alan = db.field(tablo, QStringLiteral("K_Adi"));
    if (alan && alan->type == db::FieldType::Text && alan->size == 150)
        return;
    onarimIslemi(db, QStringLiteral("işletme adı alanının genişletilmesi"), [&] {
        if (!alan)
            throw db::Error(db::ErrorKind::NotFound, QStringLiteral("isletme_Bilgisi tablosunda K_Adi alanı yok."));
        if (const std::optional<db::TableDef> t = db.table(tablo)) {
            for (const db::IndexDef& x : t->indexes) {
                if (x.primary) {
                    db.dropIndex(tablo, x.name);
                    break;
                }
            }
        }
        db::FieldDef yeni = *alan;
        yeni.type = db::FieldType::Text;
        yeni.size = 150;
        yeni.allowZeroLength = true;
        db.alterField(tablo, alan->name, yeni);
        if (db.indexExists(tablo, QStringLiteral("PK_K_Adi")))
            db.dropIndex(tablo, QStringLiteral("PK_K_Adi"));
        db::IndexDef pk;
        pk.name = QStringLiteral("PK_K_Adi");
        pk.fields = {QStringLiteral("K_Adi")};
        pk.primary = true;
        pk.unique = true;
        try {
            db.createIndex(tablo, pk);
        } catch (const db::Error& e) {
            if (e.kind() != db::ErrorKind::DuplicateKey)
                throw;
            throw db::Error(e.kind(), QStringLiteral("Aynı adla kayıtlı birden çok işletme var; işletme adları "
                                                     "tekil olmadığından ad alanı genişletilemedi."));
        }
    });
}

void IcelMersinDuzelt()
{
    const QString dersYili = oturum().gDersYili;
    if (dersYili.left(4).toInt() < 2015)
        return;
    db::Database& db = ogrenciDb();
    const QString icel = QStringLiteral("İÇEL");
    const QString mersin = QStringLiteral("MERSİN");
    if (db.scalar(QStringLiteral("SELECT 1 FROM Meb_Il_Tablo WHERE Meb_Il_Adi = ? LIMIT 1"), {icel}).isNull())
        return;

    // The districts of Mersin from the year template. A template without them (or a missing
    // template) leaves the districts the database has, rather than none at all.
    std::vector<QVariantList> ilceler;
    const QString sablon =
        DosyaYoluHarfDuyarsiz(oturum().gProgramYolu + QStringLiteral("/Mdx"), QStringLiteral("OGRENCI.MDX"));
    if (QFileInfo::exists(sablon)) {
        try {
            db::Database s = db::Database::open(sablon, db::OpenMode::ReadOnly);
            ilceler = s.rows(QStringLiteral(
                "SELECT IFNULL(Meb_Ilce_Il_Kodu, 0), IFNULL(Meb_Ilce_Ilce_Kodu, 0), Meb_Ilce_Ilce_Adi, "
                "Meb_Ilce_Puan, Meb_Ilce_Sinif FROM Meb_Ilce_Tablo WHERE Meb_Ilce_Il_Kodu = 33 "
                "ORDER BY Meb_Ilce_Ilce_Kodu"));
        } catch (const db::Error&) {
            ilceler.clear();
        }
    }

    onarimIslemi(db, QStringLiteral("İÇEL ilinin adı"), [&] {
        db.execute(QStringLiteral("UPDATE Meb_Il_Tablo SET Meb_Il_Adi = ? WHERE Meb_Il_Adi = ?"), {mersin, icel});
        if (!ilceler.empty()) {
            db.execute(QStringLiteral("DELETE FROM Meb_Ilce_Tablo WHERE Meb_Ilce_Il_Kodu = 33"));
            for (const QVariantList& r : ilceler)
                db.execute(QStringLiteral("INSERT INTO Meb_Ilce_Tablo (Meb_Ilce_Il_Kodu, Meb_Ilce_Ilce_Kodu, "
                                          "Meb_Ilce_Ilce_Adi, Meb_Ilce_Puan, Meb_Ilce_Sinif) VALUES (?, ?, ?, ?, ?)"),
                           {r[0], r[1], NullTrim(r[2]), NullTrim(r[3]), NullTrim(r[4])});
        }
        const QString sart = QStringLiteral(" WHERE (SB_il_adi = ? OR SB_il_kodu = 33)");
        db.execute(QStringLiteral("UPDATE SABIT_BILGILER SET SB_ilce_adi = '' ") + sart +
                       QStringLiteral(" AND SB_ilce_adi = ?"),
                   {icel, mersin});
        db.execute(QStringLiteral("UPDATE SABIT_BILGILER SET SB_ilce_kodu = 0 ") + sart +
                       QStringLiteral(" AND SB_ilce_kodu = 1"),
                   {icel});
        db.execute(QStringLiteral("UPDATE SABIT_BILGILER SET SB_il_adi = ? ") + sart, {mersin, icel});
        db.execute(QStringLiteral("UPDATE isletme_Bilgisi SET K_il = ? WHERE K_il = ?"), {mersin, icel});
        db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_ili = ? WHERE Ogr_ili = ?"), {mersin, icel});
    });
}

void OgretmenAdSoyadAyir()
{
    db::Database& db = ogrenciDb();
    onarimIslemi(db, QStringLiteral("öğretmen adı ve soyadı"), [&] {
        for (const QVariantList& t :
             db.rows(QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi FROM KoordinatorBilgisi ORDER BY rowid"))) {
            const QString ad = NullTrim(t[0]);
            const QString soyad = NullTrim(t[1]);
            db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Ogretmen_Adi = ?, Ogr_Ogretmen_Soyadi = ? "
                                      "WHERE Ogr_Koordinator_Ogretmen = ?"),
                       {ad, soyad, ad + QLatin1Char(' ') + soyad});
        }
        const auto uclu = db.rows(QStringLiteral(
            "SELECT DISTINCT Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi, ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi "
            "WHERE TRIM(IFNULL(Ogr_Koordinator_Ogretmen, '')) <> '' "
            "AND TRIM(IFNULL(ogr_calistigi_isyerinin_adi, '')) <> ''"));
        const QString sifir = QString(15, QLatin1Char('0'));
        for (const QVariantList& u : uclu) {
            const QVariantList anahtar = {NullTrim(u[0]), NullTrim(u[1]), NullTrim(u[2])};
            if (!db.scalar(QStringLiteral("SELECT 1 FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = ? AND "
                                          "KG_Soyadi = ? AND KG_Isletme_Adi = ? LIMIT 1"),
                           anahtar)
                     .isNull())
                continue;
            db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi, "
                                      "KG_Program_Saati1, KG_Program_Saati2, KG_Program_Saati3, KG_Program_Saati4, "
                                      "KG_Program_Saati5, KG_Program_Saati6, KG_Program_Saati7) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       anahtar + QVariantList{sifir, sifir, sifir, sifir, sifir, sifir, sifir});
        }
    });
}

QString IsletmeGunKoduTuret(const QString& metin)
{
    const QString v = metin.trimmed().toUpper();
    if (v.startsWith(QStringLiteral("PAZ")))
        return QStringLiteral("PSÇ");
    if (v.startsWith(QStringLiteral("Ç")) || v.startsWith(QLatin1Char('C')))
        return QStringLiteral("ÇPC");
    if (v.startsWith(QStringLiteral("PE")))
        return QStringLiteral("PCÇ");
    return QStringLiteral("PSÇ");
}

QString IsletmeGunDetayi(const QString& kod)
{
    if (kod == QStringLiteral("ÇPC"))
        return QStringLiteral("0011100");
    if (kod == QStringLiteral("PCÇ"))
        return QStringLiteral("0001110");
    return QStringLiteral("1110000");
}

void IsletmeGunleriGuncelle()
{
    db::Database& db = ogrenciDb();
    onarimIslemi(db, QStringLiteral("işletme günleri kodları"), [&] {
        const auto degerler =
            db.rows(QStringLiteral("SELECT DISTINCT Ogr_Isletme_Gunleri FROM OgrenciBilgisi "
                                   "WHERE Ogr_Isletme_Gunleri IS NOT NULL ORDER BY Ogr_Isletme_Gunleri"));
        for (const QVariantList& d : degerler) {
            const QString okunan = d[0].toString();
            if (okunan.trimmed().isEmpty())
                continue;
            const QString v = okunan.trimmed().toUpper();
            const QString kod = IsletmeGunKoduTuret(v);
            // Two old texts can derive one code; the code's row is added once, by the first.
            if (db.scalar(QStringLiteral("SELECT 1 FROM IsletmeGunleri WHERE IsletmeGunKodu = ? LIMIT 1"), {kod})
                    .isNull())
                db.execute(QStringLiteral("INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, "
                                          "IsletmeGunDetay) VALUES (?, ?, ?)"),
                           {kod, v.left(30), IsletmeGunDetayi(kod)});
            db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_IsletmeGunKodu = ? WHERE Ogr_Isletme_Gunleri = ?"),
                       {kod, okunan});
        }
    });
}

} // namespace nuvri::schema
