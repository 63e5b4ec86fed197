/*
 * Loads one workplace's details into a card shared by the whole program, and offers the same
 * row-to-card reading to lists that hold many cards. A load through IsletmeBilgileriYukle empties
 * the shared card, fills it from the workplace row, then adds the bank through Banka_Bul and last
 * the student counts; while an IsletmeKartiCalismasi lives, finished cards are copied from memory
 * instead. IsletmeKartlari stays apart from both that card and that memory: its constructor reads
 * the table once and bul answers from its own map. The small SQL builders give queries a trimmed,
 * Turkish name comparison; the load itself compares K_Adi as stored.
 */
#include "core/settings/IsletmeKarti.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/AdresMetni.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TurkishCollation.h"

#include <QHash>
#include <QStringList>

namespace nuvri {

namespace {

QString sayiMetni(const QVariant& deger)
{
    return QString::number(NullToZero(deger));
}

} // namespace

// Has to name each field IsletmeKartiAdresi reads: one added there must be added here too, or a
// read that selects just these columns will lack it.
const QString kIsletmeAdresSutunlari = QStringLiteral(
    "K_Adresi1, K_Adresi2, K_Cadde, K_Bulvar, K_Sokak, K_DisKapi, K_icKapi, K_Semt, K_Koy, "
    "K_PostaKodu, K_ilce, K_il");

QString IsletmeKartiAdresi(const db::Recordset& rs)
{
    const auto alan = [&rs](const char* ad) { return NullTrim(rs.field(QString::fromLatin1(ad))); };
    QString adres = alan("K_Adresi1");
    const QString ikinci = alan("K_Adresi2");
    if (!ikinci.isEmpty())
        adres += QStringLiteral(" ") + ikinci;
    // Fewer than 6 characters is taken as no real address, and the text is replaced, not extended,
    // by the separate parts. The joining blank counts: an empty K_Adresi1 with K_Adresi2 "No 5"
    // gives " No 5", 5 characters, so the parts are used.
    if (adres.size() < 6) {
        adres = detail::AdresParcalarindan({
            {QStringLiteral(" Cd:"), alan("K_Cadde")},
            {QStringLiteral(" Blv:"), alan("K_Bulvar")},
            {QStringLiteral(" Sk:"), alan("K_Sokak")},
            {QStringLiteral(" DKNo:"), alan("K_DisKapi")},
            {QStringLiteral(" İKNo:"), alan("K_icKapi")},
            {QStringLiteral(" Smt:"), alan("K_Semt")},
            {QStringLiteral(" Mah/Köy:"), alan("K_Koy")},
            {QStringLiteral(" PKod:"), alan("K_PostaKodu")},
            {QStringLiteral(" "), alan("K_ilce")},
            {QStringLiteral(" "), alan("K_il")},
        });
    }
    return adres.trimmed();
}

IsletmeKarti& isletmeKarti()
{
    static IsletmeKarti kart;
    return kart;
}

// Builds a card of its own and leaves the shared one alone, so lists can read many rows without
// disturbing a loaded workplace. The row needs all the columns named here as well as the address
// columns.
IsletmeKarti IsletmeKartiOku(const db::Recordset& rs)
{
    IsletmeKarti k;
    const auto alan = [&rs](const char* ad) { return rs.field(QString::fromLatin1(ad)); };
    const auto metin = [&alan](const char* ad) { return NullTrim(alan(ad)); };
    k.gIsletmeAdi = metin("K_Adi");
    k.gIsletmeTipi = sayiMetni(alan("K_isletme_Tipi"));
    k.gIsletmeUretimAlani = metin("K_uretim_alani");
    k.gIsletmeFax = metin("K_Fax");
    k.gIsletmeTelefon = metin("K_Telefon");
    k.gIsletmeCepTel = metin("K_CepTel");
    k.gIsletmeEMail = metin("K_EMail");
    k.gIsverenVekili = metin("K_isveren_vekili");
    k.gIsverenUnvan = metin("K_Isveren_Unvan");
    k.gEgitimSorumlusu = metin("K_egitim_Sorumlusu");
    k.gIsletmePersonelSayisi = sayiMetni(alan("K_Personel_Sayisi"));
    k.gIsletmeKatkiPayiIstemiyor = static_cast<quint8>(NullToZero(alan("K_KatkiPayiIstemiyor")));
    k.gIsletmeHesapSahibi = metin("K_HesapSahibi");
    k.gIsletmeHesapSecimi = static_cast<quint8>(NullToZero(alan("K_HesapSecimi")));
    k.gIsletmeHesapTcKimlikNo = metin("K_HesapTCKimlikNo");
    k.gEgitimSorumlusuDogumTarihi = metin("K_egitim_sorumlu_dogumtarih");
    k.gIsletmeSemt = metin("K_Semt");
    k.gIsletmeVergiNo = metin("K_VergiNo");
    k.gIsletmeSgkSicilNo = metin("K_SGK_Sicil_No");
    k.gIsletmeTcKimlikNo = metin("K_TC_KimlikNo");
    k.gIsletmeIbanNo = metin("K_BankaIbanNo");
    k.gIsletmeAdresi = IsletmeKartiAdresi(rs);
    return k;
}

void Banka_Bul(qint32 bankaId)
{
    AcikVeritabanlari& a = acikVeritabanlari();
    if (!a.gVeritabaniAcik)
        VeritabaniAc();
    IsletmeKarti& k = isletmeKarti();
    // The id is kept even when no bank has it. The texts are cleared before the query so that a
    // missing bank cannot leave the previous one's name on the card.
    k.gBankaId = bankaId;
    k.gBankaAdi.clear();
    k.gBankaSubesi.clear();
    k.gBankaAdiSubesi.clear();
    const std::vector<QVariantList> satir = kurumDb().rows(
        QStringLiteral("SELECT Banka_Adi, Banka_Subesi FROM Bankalar WHERE Banka_ID = ?"),
        {bankaId});
    if (satir.empty())
        return;
    k.gBankaAdi = NullTrim(satir.front().at(0));
    k.gBankaSubesi = NullTrim(satir.front().at(1));
    k.gBankaAdiSubesi = k.gBankaAdi + QStringLiteral(" ") + k.gBankaSubesi;
}

namespace {

// The cards remembered during a run. derinlik counts the living IsletmeKartiCalismasi objects; at
// 0 nothing is remembered and kartlar is empty.
struct KartCalismasi {
    int derinlik = 0;
    QHash<QString, IsletmeKarti> kartlar; // by the name as asked for
};

KartCalismasi& kartCalismasi()
{
    static KartCalismasi c;
    return c;
}

void isletmeBilgileriniOku(const QString& isletmeAdi, KartSayimi sayim);

} // namespace

IsletmeKartiCalismasi::IsletmeKartiCalismasi()
{
    ++kartCalismasi().derinlik;
}

IsletmeKartiCalismasi::~IsletmeKartiCalismasi()
{
    // Only the end of the outermost run forgets the cards, so the next run reads the database
    // afresh.
    if (--kartCalismasi().derinlik == 0)
        kartCalismasi().kartlar.clear();
}

void IsletmeBilgileriYukle(const QString& isletmeAdi, KartSayimi sayim)
{
    KartCalismasi& c = kartCalismasi();
    if (c.derinlik == 0) {
        isletmeBilgileriniOku(isletmeAdi, sayim);
        return;
    }
    // The key is the name exactly as asked for, so two spellings of one workplace are read and
    // kept separately. A remembered card always carries its counts, even for a call that asked for
    // none.
    if (const auto k = c.kartlar.constFind(isletmeAdi); k != c.kartlar.cend()) {
        isletmeKarti() = *k;
        return;
    }
    // The read fills the shared card, which is then copied into the memory. If the read throws,
    // nothing is stored and the next call for the name tries again.
    isletmeBilgileriniOku(isletmeAdi, sayim);
    // Only whole cards are kept: a later call that wants the counts must not get empty ones.
    if (sayim == KartSayimi::Ogrencilerle)
        c.kartlar.insert(isletmeAdi, isletmeKarti());
}

namespace {

void isletmeBilgileriniOku(const QString& isletmeAdi, KartSayimi sayim)
{
    IsletmeKarti& k = isletmeKarti();
    // Emptied first, so a name without a row does not show the previous workplace's data;
    // gIsletmeAdi then stays empty too.
    k = IsletmeKarti{};
    db::Database& db = ogrenciDb();

    {
        db::Recordset rs =
            db.openRecordset(QStringLiteral("SELECT * FROM isletme_Bilgisi WHERE K_Adi = ?"),
                             db::RecordsetType::Snapshot, {isletmeAdi});
        if (!rs.eof()) {
            rs.moveFirst();
            // Replaces the whole card, bank members included, so Banka_Bul has to come after it.
            // The bank id is taken from the row before the recordset is closed.
            k = IsletmeKartiOku(rs);
            const auto bankaId =
                static_cast<qint32>(NullToZero(rs.field(QStringLiteral("K_BankaID"))));
            rs.close();
            Banka_Bul(bankaId);
        }
    }

    if (sayim == KartSayimi::Ogrencisiz)
        return;

    const std::vector<QVariantList> sayilar = db.rows(
        QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN Ogr_Cinsiyeti = 'K' THEN 1 ELSE 0 END) "
                       "FROM OgrenciBilgisi WHERE Ogr_Numarasi IS NOT NULL AND "
                       "Ogr_calistigi_isyerinin_adi = ?"),
        {isletmeAdi});
    // A COUNT without GROUP BY gives one row even when no student matches, so front() has a row to
    // read. SUM is null in that case and becomes 0.
    const auto toplam = static_cast<qint64>(NullToZero(sayilar.front().at(0)));
    const auto kiz = static_cast<qint64>(NullToZero(sayilar.front().at(1)));
    k.gIsletmeOgrenciSayisi = QString::number(toplam);
    k.gIsletmeKizOgrenciSayisi = QString::number(kiz);
    // The remainder, not a count of its own: 12 students with 5 marked 'K' give 7, and a student
    // with no gender recorded falls in this number.
    k.gIsletmeErkekOgrenciSayisi = QString::number(toplam - kiz);
}

} // namespace

QString IsletmeAdiKirpik(QStringView sol)
{
    return QStringLiteral("TRIM(%1) COLLATE ").arg(sol) + QLatin1StringView(db::kTurkishCollation);
}

QString IsletmeAdiEsit(QStringView sol, QStringView sag)
{
    return IsletmeAdiKirpik(sol) + QStringLiteral(" = TRIM(%1)").arg(sag);
}

// Writes one placeholder per name, so the caller must bind exactly `adet` values: 2 gives "IN
// (TRIM(?), TRIM(?))".
QString IsletmeAdiListede(QStringView sol, qsizetype adet)
{
    return IsletmeAdiKirpik(sol) + QStringLiteral(" IN (") +
           QStringList(adet, QStringLiteral("TRIM(?)")).join(QStringLiteral(", ")) + u')';
}

// The map's idea of equality: names that compare as 0 share one key, so spellings differing only
// in letter case meet in one entry.
bool IsletmeKartlari::TurkceSira::operator()(const QString& a, const QString& b) const
{
    return db::compareTurkish(a, b) < 0;
}

// Reads in rowid order because try_emplace leaves an existing entry alone, which is what makes the
// first row of a name win. With Kirpilmis a row without a name is kept under the empty text.
IsletmeKartlari::IsletmeKartlari(db::Database& db, Ad ad) : m_ad(ad)
{
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM isletme_Bilgisi ORDER BY rowid"),
                         db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        if (ad == Ad::Kirpilmis) {
            IsletmeKarti kart = IsletmeKartiOku(rs);
            m_kartlar.try_emplace(kart.gIsletmeAdi, std::move(kart));
            continue;
        }
        // The key is the raw K_Adi with its blanks, while gIsletmeAdi inside the card is trimmed,
        // so the two can differ.
        const QVariant adi = rs.field(QStringLiteral("K_Adi"));
        if (!adi.isNull())
            m_kartlar.try_emplace(adi.toString(), IsletmeKartiOku(rs));
    }
}

const IsletmeKarti* IsletmeKartlari::bul(const QString& isletme) const
{
    // Trims the asked name only when the keys were trimmed as well. The pointer leads into the
    // map, so it must not outlive this object.
    const auto k = m_kartlar.find(m_ad == Ad::Kirpilmis ? isletme.trimmed() : isletme);
    return k == m_kartlar.end() ? nullptr : &k->second;
}

} // namespace nuvri
