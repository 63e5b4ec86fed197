// The tracked forms: scan, attendance mark, follow-up list.
#include "coordination/tracking/EvrakTakibi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/SatirBirlestirme.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/EvrakBarkodu.h"

#include <QDateTime>

namespace nuvri {

namespace {

// Finds, marks, lists and deletes the rows of EvrakTakibi. A scan looks the code up, writes state
// 1 with the delivery date and marks the attendance month in one transaction. The follow-up list's
// save and delete go through their forms twice inside one transaction: first each form is read
// again by halaGosterilen and merged by evrakBirlestir with what the list showed, and only when no
// form clashed are the rows written or deleted. The reads all use kEvrakAlanlari and evrakOku, so
// shown and stored forms are built alike and can be compared field by field.
constexpr int kKodUzunlugu = 10;

// evrakOku reads these columns by position, 0 for Barkod_Kodu up to 10 for rowid; a column added
// or moved here must be moved there too. The space at the end lets a WHERE follow directly.
const char* const kEvrakAlanlari =
    "SELECT Barkod_Kodu, Belge_Turu, Belge_Adi, Ogretmen_Adi, Ogretmen_Soyadi, Isletme_Adi, Belge_Tarihi, "
    "Belge_Ayi, Belge_Durumu, Okula_Teslim_Tarihi, rowid FROM EvrakTakibi ";

const QString kDurumSutunu = QStringLiteral("Belge_Durumu");
const QString kTeslimSutunu = QStringLiteral("Okula_Teslim_Tarihi");

// The value may arrive as a date, a date with time, or text. Of a text only the first ten
// characters count, so "2025-03-15 00:00:00" gives 15 March 2025; Null or any other text gives an
// invalid date.
QDate tarihDegeri(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

EvrakKaydi evrakOku(const QVariantList& s)
{
    EvrakKaydi e;
    e.barkod = NullTrim(s.at(0));
    e.belgeTuru = NullTrim(s.at(1));
    e.belgeAdi = NullTrim(s.at(2));
    e.ogretmenAdi = NullTrim(s.at(3));
    e.ogretmenSoyadi = NullTrim(s.at(4));
    e.isletme = NullTrim(s.at(5));
    e.belgeTarihi = tarihDegeri(s.at(6));
    e.belgeAyi = static_cast<int>(NullToZero(s.at(7)));
    e.belgeDurumu = static_cast<int>(NullToZero(s.at(8)));
    e.teslimTarihi = tarihDegeri(s.at(9));
    e.satir = s.at(10).toLongLong();
    return e;
}

// Both sides are trimmed, so a code stored with padding is still found. The rowid order makes the
// result the same on each call when several rows carry one code.
std::vector<EvrakKaydi> kodunEvraklari(db::Database& db, const QString& kod)
{
    std::vector<EvrakKaydi> liste;
    for (const QVariantList& s : db.rows(QString::fromLatin1(kEvrakAlanlari) +
                                             QStringLiteral("WHERE trim(Barkod_Kodu) = ? ORDER BY rowid"),
                                         {kod.trimmed()}))
        liste.push_back(evrakOku(s));
    return liste;
}

// The state and delivery date of a form as the save compares and writes them.
SutunDegerleri durumDegerleri(bool geldi, const QDate& teslimTarihi)
{
    // An invalid date becomes a Null value here for the shown, the new and the stored form alike,
    // so "no date" compares equal to "no date".
    return {{kDurumSutunu, geldi ? 1 : 0},
            {kTeslimSutunu, teslimTarihi.isValid() ? QVariant(teslimTarihi) : QVariant()}};
}

KayitliSatir durumSatiri(const EvrakKaydi& e)
{
    KayitliSatir k;
    // Keys are lower-cased, so each lookup in such a row has to lower the column name as well, as
    // ayniDurum and evrakBirlestir do.
    for (const auto& [sutun, deger] : durumDegerleri(e.belgeDurumu != 0, e.teslimTarihi))
        k.insert(sutun.toLower(), deger);
    return k;
}

// Looks only at the columns in `sutunlar`, those about to be written; a column left out of it may
// differ without making the answer false.
bool ayniDurum(const SutunDegerleri& sutunlar, const EvrakKaydi& simdi)
{
    const KayitliSatir k = durumSatiri(simdi);
    for (const auto& [sutun, deger] : sutunlar)
        if (!AyniDeger(deger, k.value(sutun.toLower())))
            return false;
    return true;
}

// The form the list showed as it is stored now: its row, when that row still holds the same
// form (code, type, teacher, workplace, date); none when it was deleted since. A deleted last
// row's number, and the code of the highest form of its type, are given again to the next form
// printed, so the row number alone does not tell.
std::optional<EvrakKaydi> halaGosterilen(db::Database& db, const EvrakKaydi& gosterilen)
{
    const std::vector<QVariantList> satirlar =
        db.rows(QString::fromLatin1(kEvrakAlanlari) + QStringLiteral("WHERE rowid = ?"), {gosterilen.satir});
    if (satirlar.empty())
        return std::nullopt;
    EvrakKaydi e = evrakOku(satirlar.front());
    // State and delivery date are left out of this comparison: a form that differs only in those
    // is still the same form, and evrakBirlestir decides whether the difference is a clash.
    if (e.barkod != gosterilen.barkod.trimmed() || e.belgeTuru != gosterilen.belgeTuru ||
        e.ogretmenAdi != gosterilen.ogretmenAdi || e.ogretmenSoyadi != gosterilen.ogretmenSoyadi ||
        e.isletme != gosterilen.isletme || e.belgeTarihi != gosterilen.belgeTarihi)
        return std::nullopt;
    return e;
}

// This clerk's state and date of a form over the form as stored now. A form is one fact: its
// state or date changed by another clerk since the list showed it is not kept beside this
// clerk's change of the other one, but refuses the form, unless the clerk's row holds just
// what is stored.
SatirBirlestirmeSonucu evrakBirlestir(const EvrakKaydi& gosterilen, bool geldi, const QDate& teslimTarihi,
                                      const std::optional<EvrakKaydi>& simdi)
{
    // Three versions meet here: the form as shown, as the clerk left it, and as stored now. The
    // shown one tells whose change a difference is.
    const SutunDegerleri okunan = durumDegerleri(gosterilen.belgeDurumu != 0, gosterilen.teslimTarihi);
    const SutunDegerleri yeni = durumDegerleri(geldi, teslimTarihi);
    SatirBirlestirmeSonucu r =
        SatirBirlestir(SatirAnligiAl(durumSatiri(gosterilen), okunan), yeni,
                       simdi ? std::optional<KayitliSatir>(durumSatiri(*simdi)) : std::nullopt);
    // With no column kept from the stored row, or no stored row at all, the merge result stands as
    // it is.
    if (r.korunanlar.isEmpty() || !simdi)
        return r;
    const KayitliSatir kayitli = durumSatiri(*simdi);
    // Each kept column is listed as a clash with both values. If the list showed state 0, the
    // clerk only entered a date and a scan has stored 1 meanwhile, Belge_Durumu goes in with the
    // clerk's 0 against the stored 1.
    for (const auto& [sutun, deger] : yeni)
        if (r.korunanlar.contains(sutun))
            r.cakismalar.append({sutun, deger, kayitli.value(sutun.toLower())});
    // The three parts change together: a result marked as a clash must leave no column to write
    // and none reported as kept.
    r.durum = SatirBirlestirmeSonucu::Durum::Cakisti;
    r.yazilacak.clear();
    r.korunanlar.clear();
    return r;
}

// "Barkod 0430000001 (Devam Devamsızlık Bildirme Formu, Alfa, 15.03.2025)": a form among the
// others of a clash message.
QString evrakSatirAdi(const EvrakKaydi& e)
{
    // The type code stands in for a missing form name, and a missing workplace or date is left out
    // with its comma, so the shortest text looks like "Barkod 0430000001 (04)".
    QStringList ne{e.belgeAdi.isEmpty() ? e.belgeTuru : e.belgeAdi};
    if (!e.isletme.isEmpty())
        ne << e.isletme;
    if (e.belgeTarihi.isValid())
        ne << e.belgeTarihi.toString(QStringLiteral("dd.MM.yyyy"));
    return QStringLiteral("Barkod ") + e.barkod.trimmed() + QStringLiteral(" (") + ne.join(QStringLiteral(", ")) +
           u')';
}

// Names a single teacher; the callers take it from the first form that clashes and keep it for the
// whole message.
QString cakismaKimi(const EvrakKaydi& e)
{
    return QStringLiteral("Görev Formları, Koordinatör Öğretmen: ") + e.ogretmenMetni().trimmed();
}

const AlanEtiketleri& evrakEtiketleri()
{
    static const AlanEtiketleri adlar{
        [](const QString& sutun) {
            // Only the two columns of durumDegerleri reach these functions, so whatever is not the
            // state is taken as the delivery date. A third column would need its own branch here
            // and in the value text below.
            return sutun == kDurumSutunu ? QStringLiteral("Belge Geldi") : QStringLiteral("Okula Teslim Tarihi");
        },
        [](const QString& sutun, const QVariant& deger) {
            if (sutun == kDurumSutunu)
                return NullToZero(deger) != 0 ? QStringLiteral("Evet") : QStringLiteral("Hayır");
            return NullMu(deger) ? QString() : tarihDegeri(deger).toString(QStringLiteral("dd.MM.yyyy"));
        }};
    return adlar;
}

// A form the clerk changed (or ticked for deletion) that another clerk changed or deleted since.
void cakismayiEkle(BirlesmeOzeti& ozet, const EvrakKaydi& gosterilen, const SatirBirlestirmeSonucu& r)
{
    const QString ad = evrakSatirAdi(gosterilen);
    if (r.durum == SatirBirlestirmeSonucu::Durum::Silinmis)
        ozet.cakismalar << ad + QStringLiteral(": başka bir kullanıcı sildi");
    ozet.ekle(r, evrakEtiketleri(), ad);
}

// Without a valid date only the state is written, so a delivery date stored earlier stays. The
// rows are chosen by code, where the list's save goes by rowid.
void durumYaz(db::Database& db, const QString& kod, bool geldi, const QDate& teslimTarihi)
{
    if (teslimTarihi.isValid())
        db.execute(QStringLiteral("UPDATE EvrakTakibi SET Belge_Durumu = ?, Okula_Teslim_Tarihi = ? "
                                  "WHERE trim(Barkod_Kodu) = ?"),
                   {geldi ? 1 : 0, teslimTarihi, kod.trimmed()});
    else
        db.execute(QStringLiteral("UPDATE EvrakTakibi SET Belge_Durumu = ? WHERE trim(Barkod_Kodu) = ?"),
                   {geldi ? 1 : 0, kod.trimmed()});
}

}  // namespace

// DevamGeldiIsaretle compares this text with Ogr_Koordinator_Ogretmen, so the single space between
// the names is part of the match and not just display.
QString EvrakKaydi::ogretmenMetni() const
{
    return ogretmenAdi + QStringLiteral(" ") + ogretmenSoyadi;
}

// When several rows carry the code, the one with the lowest rowid is given.
std::optional<EvrakKaydi> EvrakBul(db::Database& db, const QString& kod)
{
    const std::vector<EvrakKaydi> liste = kodunEvraklari(db, kod);
    if (liste.empty())
        return std::nullopt;
    return liste.front();
}

QString EvrakTarihMetni(const EvrakKaydi& evrak)
{
    // A "01" form without a valid date shows an empty text; it does not fall back to the month.
    if (evrak.belgeTuru == QStringLiteral("01"))
        return evrak.belgeTarihi.isValid() ? evrak.belgeTarihi.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    return AyAdi(evrak.belgeAyi);
}

int DevamGeldiIsaretle(db::Database& db, const QString& ogretmenMetni, const QString& isletme, int yil, int ay,
                       const QString& isaret)
{
    // An empty teacher text would equal the empty coordinator field of students who have none, and
    // their rows would be marked.
    if (ogretmenMetni.trimmed().isEmpty())
        return 0;
    // The month is keyed as the attendance rows are written: the year and the month number as text.
    return db.execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_Devamsizlik_Geldimi = ? "
                                     "WHERE D_Yil = ? AND D_Ay_Kod = ? AND trim(D_OgrNo) IN "
                                     "(SELECT trim(Ogr_Numarasi) FROM OgrenciBilgisi "
                                     " WHERE trim(Ogr_Koordinator_Ogretmen) COLLATE TR = ? "
                                     " AND trim(Ogr_calistigi_isyerinin_adi) COLLATE TR = ?)"),
                      {isaret, QString::number(yil), QString::number(ay), ogretmenMetni.trimmed(), isletme.trimmed()});
}

int EvrakAyinaDevamIsaretle(db::Database& db, const EvrakKaydi& evrak, const QString& isaret)
{
    // The year comes only from the date, so without one no attendance month can be named; a Null
    // month is read as 0 and stops here as well. A "04" form dated 15.03.2025 with month 3 marks
    // the rows of D_Yil "2025" and D_Ay_Kod "3".
    if (evrak.belgeTuru != kDevamFormuTuru || !evrak.belgeTarihi.isValid() || evrak.belgeAyi < 1 ||
        evrak.belgeAyi > 12)
        return 0;
    return DevamGeldiIsaretle(db, evrak.ogretmenMetni(), evrak.isletme, evrak.belgeTarihi.year(), evrak.belgeAyi,
                              isaret);
}

BarkodOnayi BarkodOnayla(db::Database& db, const QString& metin, const QDate& teslimTarihi)
{
    BarkodOnayi sonuc;
    const QString kod = metin.trimmed();
    // The length is taken after trimming. `arandi` stays false here, which lets the caller tell a
    // text that is no code from a code that was not found.
    if (kod.size() != kKodUzunlugu)
        return sonuc;
    sonuc.arandi = true;
    const std::optional<EvrakKaydi> evrak = EvrakBul(db, kod);
    if (!evrak)
        return sonuc;
    // Opened only once the form is known, so an unknown code starts no transaction.
    db::Transaction islem(db);
    durumYaz(db, kod, true, teslimTarihi);
    // The form read before the update is good enough here: durumYaz changes neither type, teacher,
    // workplace nor month.
    EvrakAyinaDevamIsaretle(db, *evrak, QStringLiteral("E"));
    islem.commit();
    // Read again after the commit, so the caller gets the stored delivery date, including an older
    // one that stayed because `teslimTarihi` was invalid.
    sonuc.evrak = EvrakBul(db, kod);
    return sonuc;
}

bool BaskaOkulunEvraki(const QString& kod, int okulNo)
{
    const std::optional<EvrakBarkodu> b = EvrakBarkodCoz(kod);
    // A school part of 0 names no school. For okulNo 25, a code of school 31 is another school's;
    // codes of school 25, of school 0 and unreadable ones are not.
    return b && b->okulNo > 0 && b->okulNo != okulNo;
}

std::vector<EvrakKaydi> EvrakListesi(db::Database& db, const EvrakSuzgeci& suzgec)
{
    std::vector<EvrakKaydi> liste;
    QStringList turler;
    // The parameters are bound by position and must follow the order of the question marks: first
    // name, surname, start, end, then the types, and the state last.
    QVariantList p{suzgec.ad.trimmed(), suzgec.soyad.trimmed(), suzgec.baslangic, suzgec.bitis};
    for (int tur : suzgec.turler) {
        // Numbers outside 1 to 7 are passed over. Belge_Turu holds two-digit text, so 4 is bound
        // as "04".
        if (tur >= 1 && tur <= 7) {
            turler << QStringLiteral("?");
            p << QStringLiteral("%1").arg(tur, 2, 10, QLatin1Char('0'));
        }
    }
    // No usable type or an open end of the range gives an empty list without asking the database.
    if (turler.isEmpty() || !suzgec.baslangic.isValid() || !suzgec.bitis.isValid())
        return liste;
    // Cutting the stored date to ten characters drops a time of day, so a form stored as
    // "2025-03-31 00:00:00" still falls in a range that ends on 31 March.
    QString sql = QString::fromLatin1(kEvrakAlanlari) +
                  QStringLiteral("WHERE trim(Ogretmen_Adi) COLLATE TR = ? AND trim(Ogretmen_Soyadi) COLLATE TR = ? "
                                 "AND substr(Belge_Tarihi, 1, 10) BETWEEN ? AND ? AND Belge_Turu IN (%1)")
                      .arg(turler.join(QStringLiteral(", ")));
    if (suzgec.durum) {
        // A Null state counts as not returned, just as evrakOku reads it.
        sql += QStringLiteral(" AND coalesce(Belge_Durumu, 0) = ?");
        p << *suzgec.durum;
    }
    sql += QStringLiteral(" ORDER BY Belge_Turu DESC, Ogretmen_Adi, Ogretmen_Soyadi, Belge_Tarihi, Isletme_Adi");
    for (const QVariantList& s : db.rows(sql, p)) {
        EvrakKaydi e = evrakOku(s);
        // Sorted out after the query, because the school number only comes to light when the code
        // is taken apart.
        if (!BaskaOkulunEvraki(e.barkod, suzgec.okulNo))
            liste.push_back(std::move(e));
    }
    return liste;
}

bool EvrakDurumu::degisti() const
{
    // An empty date cell is no change by itself: a form shown with 15.03.2025 whose cell was
    // cleared and whose state is the same is not saved.
    return geldi != (gosterilen.belgeDurumu != 0) ||
           (teslimTarihi.isValid() && teslimTarihi != gosterilen.teslimTarihi);
}

EvrakDegisikligi EvrakDurumlariniKaydet(db::Database& db, const std::vector<EvrakDurumu>& satirlar)
{
    EvrakDegisikligi sonuc;
    BirlesmeOzeti ozet;
    QString kim;
    db::Transaction islem(db);
    // What the rows write, kept until every changed form was seen as shown.
    std::vector<std::pair<const EvrakDurumu*, SatirBirlestirmeSonucu>> yazilacaklar;
    // yazilacaklar keeps pointers into `satirlar`, so that list must stay unchanged until the
    // writing below is done.
    for (const EvrakDurumu& s : satirlar) {
        if (s.gosterilen.barkod.trimmed().isEmpty() || !s.degisti())
            continue;
        const std::optional<EvrakKaydi> simdi = halaGosterilen(db, s.gosterilen);
        // An empty date cell keeps the stored date: the row writes the date it showed.
        SatirBirlestirmeSonucu r =
            evrakBirlestir(s.gosterilen, s.geldi, s.teslimTarihi.isValid() ? s.teslimTarihi : s.gosterilen.teslimTarihi,
                           simdi);
        // The comparison below reads `*simdi`, so it relies on a deleted form not coming out as
        // writable.
        if (r.yazilir()) {
            // Another clerk may have stored just this meanwhile: then there is nothing to write.
            if (!ayniDurum(r.yazilacak, *simdi))
                yazilacaklar.emplace_back(&s, std::move(r));
            continue;
        }
        if (kim.isEmpty())
            kim = cakismaKimi(s.gosterilen);
        cakismayiEkle(ozet, s.gosterilen, r);
    }
    // One clash refuses the whole save. Nothing has been written up to this point, and the return
    // skips the commit.
    if (ozet.cakisti()) {
        // The clerk's other changes were not written either: the message names them.
        for (const auto& [s, r] : yazilacaklar)
            ozet.ekle(r, evrakEtiketleri(), evrakSatirAdi(s->gosterilen));
        sonuc.cakisma = CakismaMesaji(kim, ozet);
        return sonuc;
    }
    for (const auto& [s, r] : yazilacaklar) {
        // The rowid is enough to name the row here, as halaGosterilen has matched it with the
        // shown form in this same transaction.
        SutunlariYaz(db, QStringLiteral("EvrakTakibi"), r.yazilacak, QStringLiteral("rowid = ?"), {s->gosterilen.satir});
        // A date changed alone leaves the attendance marks as they are. Going from 1 to 0 writes
        // "H", which takes back the "E" of an earlier scan.
        if (s->geldi != (s->gosterilen.belgeDurumu != 0))
            EvrakAyinaDevamIsaretle(db, s->gosterilen, s->geldi ? QStringLiteral("E") : QStringLiteral("H"));
        // Forms dropped above because the same values were already stored are not counted.
        ++sonuc.sayi;
    }
    islem.commit();
    return sonuc;
}

EvrakDegisikligi EvraklariSil(db::Database& db, const std::vector<EvrakKaydi>& evraklar)
{
    EvrakDegisikligi sonuc;
    BirlesmeOzeti ozet;
    QString kim;
    db::Transaction islem(db);
    std::vector<qint64> silinecekler;
    for (const EvrakKaydi& e : evraklar) {
        if (e.barkod.trimmed().isEmpty())
            continue;
        const std::optional<EvrakKaydi> simdi = halaGosterilen(db, e);
        if (!simdi)
            continue;  // gone already, as the clerk wanted
        // The shown state and date are passed as the clerk's own, which means he changed nothing;
        // any difference in the stored row is then another clerk's. A form shown as 0 and scanned
        // to 1 since is therefore refused.
        const SatirBirlestirmeSonucu r = evrakBirlestir(e, e.belgeDurumu != 0, e.teslimTarihi, simdi);
        if (r.yazilir()) {
            // Only noted here: a form further down the list may still clash, and then none may be
            // deleted.
            silinecekler.push_back(e.satir);
            continue;
        }
        if (kim.isEmpty())
            kim = cakismaKimi(e);
        cakismayiEkle(ozet, e, r);
        // The clerk asked for a deletion, not a new value, so the message also says that this form
        // was not deleted.
        ozet.degisiklikler << evrakSatirAdi(e) + QStringLiteral(": silinmedi");
    }
    if (ozet.cakisti()) {
        sonuc.cakisma = CakismaMesaji(kim, ozet);
        return sonuc;
    }
    // The count comes from the database and adds up the rows it really removed.
    for (const qint64 satir : silinecekler)
        sonuc.sayi += db.execute(QStringLiteral("DELETE FROM EvrakTakibi WHERE rowid = ?"), {satir});
    islem.commit();
    return sonuc;
}

}  // namespace nuvri
