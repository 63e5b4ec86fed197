// The student data check.
#include "students/bulk/OgrenciBilgiKontrol.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/TurkishCollation.h"
#include "students/records/OgrenciListeleri.h"

#include <QHash>

#include <iterator>
#include <utility>

namespace nuvri {

namespace {

// Compares every student with the school's definitions and later writes back the cells a clerk
// corrected. KontrolTanimlariniOku reads the definitions into in-memory sets, OgrencileriKontrolEt
// builds one marked row per student from them, and KontrolDuzeltmeleriniKaydet compares the cells
// as filled with the cells as corrected. The stored values travel with each row from the check to
// the save, where the merge takes them as its base. Check and save must be given the same
// okulSgkTarihleri, because it picks the two date columns both of them work on.
struct TarihSutunlari {
    QString giris;
    QString cikis;
    QString girisBasligi;
    QString cikisBasligi;
};

// The query, the merge labels and the error texts all take their dates from this one choice, so
// they agree on the column and its heading. The names are spliced into SQL as identifiers, which a
// bound parameter cannot stand for, so they must stay literals.
TarihSutunlari tarihSutunlari(bool okulSgkTarihleri)
{
    if (okulSgkTarihleri)
        return {QStringLiteral("Ogr_OKUL_SGK_BASLAMA_TARIHI"),
                QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI"), QStringLiteral("SGK Başlama Tarihi"),
                QStringLiteral("SGK Bitiş Tarihi")};
    return {QStringLiteral("Ogr_calistigi_ise_giris_tarihi"),
            QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"),
            QStringLiteral("İşe Giriş Tarihi"), QStringLiteral("İşten Çıkış Tarihi")};
}

// The columns the save writes, in the order the check keeps their stored values, lower case.
QStringList kayitliSutunlar(const TarihSutunlari& tarih)
{
    // The order must match kayitliYerler in OgrencileriKontrolEt: index 0 is query column 3
    // (Ogr_Yasi), index 1 is column 5 (Ogr_Bolum_Adi), and so on to index 6, column 10 (the
    // leaving date). A change to one list alone would file values under the wrong column.
    return {QStringLiteral("ogr_yasi"),
            QStringLiteral("ogr_bolum_adi"),
            QStringLiteral("ogr_dali"),
            QStringLiteral("ogr_sinif"),
            QStringLiteral("ogr_calistigi_isyerinin_adi"),
            tarih.giris.toLower(),
            tarih.cikis.toLower()};
}

// The columns as the grid heads them, their values as it shows them.
AlanEtiketleri kontrolEtiketleri(const TarihSutunlari& tarih)
{
    // The keys are lower case because the heading function lowers the name it is asked for; a
    // column not in this table is headed by its own name.
    const QHash<QString, QString> basliklar{
        {QStringLiteral("ogr_yasi"), QStringLiteral("Yaş")},
        {QStringLiteral("ogr_bolum_adi"), QStringLiteral("Alanı")},
        {QStringLiteral("ogr_dali"), QStringLiteral("Dalı")},
        {QStringLiteral("ogr_sinif"), QStringLiteral("Sınıf")},
        {QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Çalıştığı İşletme")},
        {tarih.giris.toLower(), tarih.girisBasligi},
        {tarih.cikis.toLower(), tarih.cikisBasligi}};
    const QString giris = tarih.giris.toLower();
    const QString cikis = tarih.cikis.toLower();
    // Both functions capture copies, since they are called after this function's locals are gone.
    return {[basliklar](const QString& sutun) { return basliklar.value(sutun.toLower(), sutun); },
            [giris, cikis](const QString& sutun, const QVariant& deger) {
                const QString s = sutun.toLower();
                return s == giris || s == cikis ? KayitliTarihMetni(deger) : NullTrim(deger);
            }};
}

// Blank and repeated names stay in the list, one entry per row of the query.
QStringList ilkSutun(db::Database& db, const QString& sql)
{
    QStringList l;
    for (const QVariantList& r : db.rows(sql))
        l << NullTrim(r.value(0));
    return l;
}

} // namespace

// These are the columns OgrencileriKontrolEt may put into hatalar, so a check added there needs
// its column here too. Cikis is not among them: an empty leaving date is no error.
const QList<int>& kontrol::DenetlenenSutunlar()
{
    static const QList<int> l{Alan, Dal, Sinif, Isletme, Giris};
    return l;
}

bool TanimKumesi::Sira::operator()(const QString& a, const QString& b) const
{
    // This order also decides which names are the same: two names of which neither sorts before
    // the other share one key in the map.
    return db::compareTurkish(a, b) < 0;
}

TanimKumesi::TanimKumesi(const QStringList& adlar, const QStringList& degerler)
{
    // emplace keeps the first entry, so a repeated name leaves the first one's value in place.
    // degerler may be shorter than adlar: the missing values become empty texts, which is how the
    // sets without levels are built.
    for (int i = 0; i < adlar.size(); ++i)
        m_adlar.emplace(adlar.at(i).trimmed(), degerler.value(i));
}

bool TanimKumesi::icerir(const QString& ad) const
{
    return m_adlar.count(ad.trimmed()) > 0;
}

// An empty answer does not tell a missing name from a name with an empty value; icerir does.
QString TanimKumesi::deger(const QString& ad) const
{
    const auto it = m_adlar.find(ad.trimmed());
    return it == m_adlar.end() ? QString() : it->second;
}

KontrolTanimlari KontrolTanimlariniOku()
{
    KontrolTanimlari t;
    db::Database& db = ogrenciDb();
    // Held until the function returns, so that the queries on db below read one state of the
    // database.
    db::ReadTransaction okuma(db);
    t.isletmeler =
        ilkSutun(db, QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi ORDER BY _rowid_"));
    t.alanlar = AlanAdlari();
    t.dallar = DalAdlari();
    QStringList seviyeler;
    for (const QVariantList& r : db.rows(
             QStringLiteral("SELECT Sinif_Kodu, Sinif_Seviye FROM Siniflar ORDER BY Sinif_Kodu"))) {
        // Both lists grow by one entry per class, because TanimKumesi pairs names and levels by
        // index.
        t.siniflar << NullTrim(r.value(0));
        seviyeler << NullTrim(r.value(1));
    }
    t.isletmeKumesi = TanimKumesi(t.isletmeler);
    t.alanKumesi = TanimKumesi(t.alanlar);
    t.dalKumesi = TanimKumesi(t.dallar);
    t.sinifKumesi = TanimKumesi(t.siniflar, seviyeler);
    return t;
}

QList<KontrolSatiri> OgrencileriKontrolEt(const KontrolTanimlari& t, bool okulSgkTarihleri)
{
    using namespace kontrol;
    const TarihSutunlari tarih = tarihSutunlari(okulSgkTarihleri);
    // The code below reads the result by position, with the two chosen dates at 9 and 10. A column
    // inserted before the end shifts the cells, the checks and kayitliYerler.
    const QString sql =
        QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Yasi, Ogr_Cinsiyeti, "
                       "Ogr_Bolum_Adi, Ogr_Dali, Ogr_Sinif, Ogr_calistigi_isyerinin_adi, %1, %2, "
                       "Ogr_Koordinator_Ogretmen FROM OgrenciBilgisi "
                       "ORDER BY Ogr_Sinif, Ogr_Numarasi, _rowid_")
            .arg(tarih.giris, tarih.cikis);
    // The places in the query of the columns the save writes (kayitliSutunlar).
    constexpr int kayitliYerler[] = {3, 5, 6, 7, 8, 9, 10};
    // Most students share their field, branch, class and workplace: each set is asked once per
    // text met (the same text gives the same answer).
    const auto yanitlari = [](const TanimKumesi& kume) {
        // Each asker refers to its set and owns its cache, so t must live as long as the askers
        // do, and the lambda must be mutable for the cache to fill. The cache key is the exact
        // text: two spellings that differ in letter case are two entries with the same answer.
        return [&kume, yanitlar = QHash<QString, std::pair<bool, QString>>()](
                   const QString& ad) mutable -> std::pair<bool, QString> {
            auto it = yanitlar.constFind(ad);
            if (it == yanitlar.constEnd())
                it = yanitlar.insert(ad, {kume.icerir(ad), kume.deger(ad)});
            return *it;
        };
    };
    auto alanda = yanitlari(t.alanKumesi);
    auto dalda = yanitlari(t.dalKumesi);
    auto sinifta = yanitlari(t.sinifKumesi);
    auto isletmede = yanitlari(t.isletmeKumesi);
    QList<KontrolSatiri> liste;
    // Each row is checked as the query steps, none kept.
    ogrenciDb().eachRow(sql, {}, [&](const QVariantList& r) {
        KontrolSatiri s;
        // The key stays untrimmed, since the save looks the student up by the values as stored;
        // the cells show the trimmed ones.
        s.kayitli = {r.value(0).toString(), r.value(1).toString(), r.value(2).toString()};
        const QString adi = NullTrim(r.value(1));
        const QString soyadi = NullTrim(r.value(2));
        const QString alan = NullTrim(r.value(5));
        const QString dal = NullTrim(r.value(6));
        const QString sinif = NullTrim(r.value(7));
        const QString isletme = NullTrim(r.value(8));
        const QString giris = NullTrim(r.value(9));

        // One question serves two cells: first says whether the class is defined, second is its
        // level for the Seviye cell, empty for an unknown class.
        const std::pair<bool, QString> sinifi = sinifta(sinif);
        if (alan.isEmpty() || !alanda(alan).first)
            s.hatalar.insert(Alan);
        if (dal.isEmpty() || !dalda(dal).first)
            s.hatalar.insert(Dal);
        if (sinif.isEmpty() || !sinifi.first)
            s.hatalar.insert(Sinif);
        // The empty test is needed beside the set: a K_Adi of blanks alone is trimmed to an empty
        // text and enters the set, which would then accept a student without a workplace.
        if (isletme.isEmpty() || !isletmede(isletme).first)
            s.hatalar.insert(Isletme);
        // Only a missing date: its form is the date cell's business.
        if (giris.isEmpty())
            s.hatalar.insert(Giris);

        s.degerler.reserve(qsizetype(std::size(kayitliYerler)));
        // The values go in unconverted, null and type included, because the save needs what was
        // stored and not what the cell shows.
        for (const int sira : kayitliYerler)
            s.degerler.append(r.value(sira));
        // The order is that of kontrol::Sutun, column n at index n - 1: Adi (3) is at index 2,
        // Isletme (11) at index 10. The Hatali cell is made from hatalar, so all checks must come
        // before this.
        s.hucreler = {NullTrim(r.value(0)),
                      adi + u' ' + soyadi,
                      adi,
                      soyadi,
                      NullTrim(r.value(3)),
                      NullTrim(r.value(4)),
                      alan,
                      dal,
                      sinif,
                      sinifi.second,
                      isletme,
                      s.hatalar.isEmpty() ? QString() : QStringLiteral("X"),
                      KayitliTarihMetni(r.value(9)),
                      KayitliTarihMetni(r.value(10)),
                      NullTrim(r.value(11))};
        liste.append(std::move(s));
    });
    return liste;
}

KontrolDegerleri KontrolDegerleriniAl(const KontrolSatiri& s)
{
    using namespace kontrol;
    // The fields are filled by position. All seven are texts, so two swapped ones would still
    // compile and would be saved into each other's columns.
    return {s.hucre(Yas),     s.hucre(Alan),  s.hucre(Dal),  s.hucre(Sinif),
            s.hucre(Isletme), s.hucre(Giris), s.hucre(Cikis)};
}

KayitliSatir KontrolKayitliSatiri(const QVariantList& degerler, bool okulSgkTarihleri)
{
    const QStringList sutunlar = kayitliSutunlar(tarihSutunlari(okulSgkTarihleri));
    KayitliSatir satir;
    // A shorter list fills only the columns it reaches; the others are then absent from the
    // result, not null.
    for (qsizetype i = 0; i < sutunlar.size() && i < degerler.size(); ++i)
        satir.insert(sutunlar.at(i), degerler.at(i));
    return satir;
}

// A row fails alone: a bad date, a student not found or a database error is recorded under his
// name, and the loop goes on with the next row.
TopluBilgiKayitSonucu KontrolDuzeltmeleriniKaydet(const QList<KontrolDuzeltmesi>& satirlar,
                                             bool okulSgkTarihleri)
{
    TopluBilgiKayitSonucu sonuc;
    const TarihSutunlari tarih = tarihSutunlari(okulSgkTarihleri);
    db::Database& db = ogrenciDb();
    for (const KontrolDuzeltmesi& s : satirlar) {
        // A cell changed and then set back makes the two sides equal again, so its row is skipped
        // and appears in none of the result's lists.
        if (s.okunan == s.duzelti)
            continue;
        const QString kim = OgrenciTanimi(s.kayitli);
        const KayitliSatir kayitliDegerler =
            KontrolKayitliSatiri(s.kayitliDegerler, okulSgkTarihleri);
        SutunDegerleri yeni;
        SutunDegerleri listelenenBicim;
        QStringList hatalar;
        const auto metin = [&](const QString& sutun, const QString& eski,
                               const QString& yeniMetin) {
            // The texts are compared before trimming. A cell that gained only a trailing blank
            // therefore still reaches the merge, but with the same trimmed text as listed and as
            // new.
            if (eski == yeniMetin)
                return;
            yeni.emplace_back(sutun, yeniMetin.trimmed());
            listelenenBicim.emplace_back(sutun, eski.trimmed());
        };
        const auto tarihi = [&](const QString& sutun, const QString& baslik, const QString& eski,
                                const QString& yeniMetin) {
            if (eski == yeniMetin)
                return;
            // An unreadable date is collected and not refused at once, so a row with two bad dates
            // names both in one message.
            const std::optional<QVariant> deger = HucreTarihi(yeniMetin);
            if (!deger) {
                hatalar << QStringLiteral(
                               "%1 geçersiz: \"%2\" (gün.ay.yıl biçiminde bir tarih olmalı)")
                               .arg(baslik, yeniMetin.trimmed());
                return;
            }
            yeni.emplace_back(sutun, *deger);
            // A stored date of another form is shown as it stands.
            listelenenBicim.emplace_back(
                sutun, HucreTarihi(eski).value_or(kayitliDegerler.value(sutun.toLower())));
        };
        const KontrolDegerleri& o = s.okunan;
        const KontrolDegerleri& d = s.duzelti;
        metin(QStringLiteral("Ogr_Yasi"), o.yas, d.yas);
        metin(QStringLiteral("Ogr_Bolum_Adi"), o.alan, d.alan);
        metin(QStringLiteral("Ogr_Dali"), o.dal, d.dal);
        metin(QStringLiteral("Ogr_Sinif"), o.sinif, d.sinif);
        metin(QStringLiteral("Ogr_calistigi_isyerinin_adi"), o.isletme, d.isletme);
        tarihi(tarih.giris, tarih.girisBasligi, o.giris, d.giris);
        tarihi(tarih.cikis, tarih.cikisBasligi, o.cikis, d.cikis);
        // One bad date holds back the row's good cells as well, and this is settled before a
        // transaction is opened.
        if (!hatalar.isEmpty()) {
            sonuc.kaydedilemeyenler
                << kim + QStringLiteral(": ") + hatalar.join(QStringLiteral("; "));
            continue;
        }
        try {
            // The lookup, the merge and the UPDATE share one transaction, so that the state the
            // merge judged is the state overwritten.
            db::Transaction islem(db);
            const std::optional<qint64> satir = KayitliOgrenciSatiri(db, s.kayitli);
            if (!satir) {
                sonuc.bulunamayanlar << kim;
                continue;
            }
            const SatirBirlestirmeSonucu birlesme =
                TopluSatirBirlestir(db, *satir, s.kayitli, kayitliDegerler, listelenenBicim, yeni,
                                    kontrolEtiketleri(tarih), sonuc);
            if (!birlesme.yazilir())
                continue;
            QStringList atamalar;
            QVariantList parametreler;
            // The columns come from yazilacak and not from yeni, so a cell the merge leaves out is
            // not written.
            for (const auto& [sutun, deger] : birlesme.yazilacak) {
                atamalar << sutun + QStringLiteral(" = ?");
                parametreler << deger;
            }
            // The row id is bound last, for the placeholder after WHERE: a new class and a new age
            // make two assignments and three parameters.
            parametreler << *satir;
            db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET ") +
                           atamalar.join(QStringLiteral(", ")) +
                           QStringLiteral(" WHERE _rowid_ = ?"),
                       parametreler);
            islem.commit();
            // Counted after the commit, so a commit that throws is recorded as a failure and not
            // also as a saved row.
            ++sonuc.kaydedilen;
        } catch (const db::Error& hata) {
            sonuc.kaydedilemeyenler << kim + QStringLiteral(": ") + hata.message();
        }
    }
    return sonuc;
}

} // namespace nuvri
