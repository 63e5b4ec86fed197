/*
 * Answers single questions about a student from the student database: the workplace day code,
 * whether a coordinator has a student at a workplace, whether the student had left by a given
 * month, the start and leaving dates, and the address. Most answers are returned directly from a
 * query of their own. OgrenciIsTarihleriOku instead searches the program's shared student
 * recordset and leaves its dates in the shared helper results.
 */
#include "core/settings/OgrenciAramalari.h"

#include "core/lib/TextHelpers.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/settings/AdresMetni.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Recordset.h"

#include <QDate>

namespace nuvri {

namespace {

// "ddmmyyyy" → "dd.mm.yyyy"; other lengths as they are.
QString noktali(const QString& tarih)
{
    if (tarih.size() != 8)
        return tarih;
    return tarih.left(2) + QStringLiteral(".") + tarih.mid(2, 2) + QStringLiteral(".") +
           tarih.mid(4);
}

// Text that is not a plain integer is tried as a decimal and accepted only without a fraction: a
// value read as 9.0 gives 9, one read as 9.5 gives nothing.
std::optional<int> tamSayi(const QVariant& deger)
{
    bool sayi = false;
    const QString metin = NullTrim(deger);
    const int n = metin.toInt(&sayi);
    if (sayi)
        return n;
    const std::optional<double> d = TurkceSayiOku(metin);
    if (d && *d == static_cast<int>(*d))
        return static_cast<int>(*d);
    return std::nullopt;
}

} // namespace

// A database error gives the same empty text as an unknown student, so callers cannot tell them
// apart. The column is trimmed but ogrNo is not, so it must come without blanks around it.
QString OgrenciIsletmeGunKodu(const QString& ogrNo)
{
    try {
        return NullTrim(
            ogrenciDb().scalar(QStringLiteral("SELECT Ogr_IsletmeGunKodu FROM OgrenciBilgisi "
                                              "WHERE trim(Ogr_Numarasi) = ? LIMIT 1"),
                               {ogrNo}));
    } catch (const db::Error&) {
        return QString();
    }
}

bool KoordIsletmeVarmi(const QString& koordinator, const QString& isletmeAdi)
{
    const QString koord = koordinator.trimmed();
    // Without this, a blank name would match students whose coordinator column is blank.
    if (koord.isEmpty())
        return false;
    // A student at the workplace counts if the coordinator stands in the student's own row or in a
    // TblAtananKoord row with that student's number; one match is enough.
    return !ogrenciDb()
                .rows(QStringLiteral(
                          "SELECT 1 FROM OgrenciBilgisi o WHERE o.Ogr_calistigi_isyerinin_adi = ? "
                          "AND (trim(o.ogr_koordinator_ogretmen) COLLATE TR = ? OR EXISTS "
                          "(SELECT 1 FROM TblAtananKoord t WHERE trim(t.OgrNo) = "
                          "trim(o.Ogr_Numarasi) AND t.KoordAdSoy = ?)) LIMIT 1"),
                      {isletmeAdi, koord, koord})
                .empty();
}

// Compares the first day of the asked month with the leaving date, so the month of leaving itself
// still gives false: leaving on "15092023" is false for 9/2023 and true from 10/2023. Month 13 of
// 2023 is read as January 2024.
bool IstenCikmisMi(const QString& ogrNo, const QVariant& yil, const QVariant& ay)
{
    const std::optional<int> y = tamSayi(yil);
    const std::optional<int> a = tamSayi(ay);
    if (!y || !a)
        return false;
    // A month outside 1 to 12 rolls into the neighbouring year.
    const QDate ayBasi = QDate(*y, 1, 1).addMonths(*a - 1);

    const QString cikis = NullTrim(ogrenciDb().scalar(
        QStringLiteral("SELECT ogr_calistigi_isden_ayrilis_tarihi FROM OgrenciBilgisi "
                       "WHERE trim(Ogr_Numarasi) = ? LIMIT 1"),
        {ogrNo.trimmed()}));
    bool sayi = false;
    cikis.toLongLong(&sayi);
    if (cikis.size() != 8 || !sayi || cikis == QStringLiteral("0"))
        return false;
    // Cut as ddmmyyyy. Eight digits that form no real day, such as "31022023", make an invalid
    // date and the answer is false.
    const QDate cikisTarihi(cikis.mid(4, 4).toInt(), cikis.mid(2, 2).toInt(),
                            cikis.left(2).toInt());
    return cikisTarihi.isValid() && ayBasi > cikisTarihi;
}

void OgrenciIsTarihleriOku(const QString& ogrNo, const QString& soyadi, const QString& adi)
{
    YardimciSonuclar& y = yardimciSonuclar();
    y.gOgrIseGirisTarihi.clear();
    y.gOgrIstenCikisTarihi.clear();

    std::optional<db::Recordset>& rs = acikVeritabanlari().gRsOgrenci;
    // Opened on first use and left open for later calls. The search changes the index and current
    // row of a recordset other code shares.
    if (!rs)
        rs.emplace(
            ogrenciDb().openRecordset(QStringLiteral("OgrenciBilgisi"), db::RecordsetType::Table));
    // The index must be chosen before seek, as its columns decide the order of the key values:
    // number, surname, first name.
    rs->setIndex(QStringLiteral("index1"));
    if (!rs->seek(db::SeekOp::Equal, {ogrNo, soyadi.trimmed(), adi.trimmed()}))
        return;
    y.gOgrIseGirisTarihi =
        noktali(NullTrim(rs->field(QStringLiteral("ogr_calistigi_ise_giris_tarihi"))));
    y.gOgrIstenCikisTarihi =
        noktali(NullTrim(rs->field(QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi"))));
}

QString OgrenciAdresi(const db::Recordset& rs)
{
    if (rs.eof() || rs.bof())
        return QString();
    const auto alan = [&rs](const char* ad) { return NullTrim(rs.field(QString::fromLatin1(ad))); };
    QString adres = alan("Ogr_Adresi2");
    const QString birinci = alan("Ogr_Adresi1");
    if (!birinci.isEmpty())
        adres += QStringLiteral(" ") + birinci;
    // The joining blank counts towards the 6: an empty Ogr_Adresi2 with Ogr_Adresi1 "No 5" makes 5
    // characters, so the address is rebuilt from its parts.
    if (adres.size() < 6) {
        adres = detail::AdresParcalarindan({
            {QStringLiteral(" Cd:"), alan("Ogr_Cadde")},
            {QStringLiteral(" Blv:"), alan("Ogr_Bulvar")},
            {QStringLiteral(" Sk:"), alan("Ogr_Sokak")},
            {QStringLiteral(" DKNo:"), alan("Ogr_DisKapi")},
            {QStringLiteral(" İKNo:"), alan("Ogr_icKapi")},
            {QStringLiteral(" Smt:"), alan("Ogr_Semt")},
            {QStringLiteral(" Köy:"), alan("Ogr_Koy")},
            {QStringLiteral(" PKod:"), alan("Ogr_PostaKodu")},
            {QStringLiteral(" "), alan("Ogr_ilce")},
            {QStringLiteral(" "), alan("Ogr_ili")},
        });
    }
    return adres.trimmed();
}

} // namespace nuvri
