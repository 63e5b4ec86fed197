/*
 * Reads the possible SMS recipients from the school year's database and turns the chosen ones into
 * entries for the send list. Students are reached in steps, from coordinator to workplace to
 * student, while teachers and workplaces are read as whole lists. The second half works on these
 * records: it checks the phone number, joins header and message, and fills an SmsAlicisi for each
 * kind of recipient. A recipient without a number is still produced, marked as not sendable, so
 * that the send window can list it. Only students are checked for credit, and those left out are
 * returned in a list of their own.
 */
#include "messaging/sms/SmsAlicilari.h"

#include "core/lib/TextHelpers.h"
#include "messaging/sms/SmsMetinleri.h"

namespace nuvri {

namespace {

QList<SmsAdSayisi> adSayilari(const std::vector<QVariantList>& satirlar)
{
    QList<SmsAdSayisi> liste;
    // value() gives an invalid QVariant for a missing column, so a short row counts as 0 instead
    // of failing.
    for (const QVariantList& s : satirlar)
        liste << SmsAdSayisi{NullTrim(s.value(0)), s.value(1).toLongLong()};
    return liste;
}

// Workplace names compared as the database compares text; a student without one has "".
const QString kIsyeri = QStringLiteral("coalesce(Ogr_calistigi_isyerinin_adi, '') COLLATE TR");

} // namespace

QList<SmsAdSayisi> SmsKoordinatorleri(db::Database& yilDb)
{
    // Students whose coordinator is null or blank are left out, so they cannot be reached through
    // this list.
    return adSayilari(yilDb.rows(QStringLiteral("SELECT Ogr_Koordinator_Ogretmen, count(*) FROM OgrenciBilgisi "
                                                "WHERE trim(coalesce(Ogr_Koordinator_Ogretmen, '')) <> '' "
                                                "GROUP BY Ogr_Koordinator_Ogretmen ORDER BY Ogr_Koordinator_Ogretmen")));
}

QList<SmsAdSayisi> SmsKoordinatorIsletmeleri(db::Database& yilDb, const QString& koordinator)
{
    // Students with a null and with an empty workplace fall into one group named "", which appears
    // in the list with its own count.
    return adSayilari(yilDb.rows(QStringLiteral("SELECT %1 AS isyeri, count(*) FROM OgrenciBilgisi "
                                                "WHERE Ogr_Koordinator_Ogretmen = ? GROUP BY isyeri ORDER BY isyeri")
                                     .arg(kIsyeri),
                                 {koordinator}));
}

QList<SmsOgrencisi> SmsIsletmeOgrencileri(db::Database& yilDb, const QString& koordinator, const QString& isletme)
{
    QList<SmsOgrencisi> liste;
    // Compares with the same kIsyeri expression that SmsKoordinatorIsletmeleri groups by; the two
    // must stay alike for the counts to match. An empty isletme therefore finds the students
    // without a workplace.
    const auto satirlar =
        yilDb.rows(QStringLiteral("SELECT Ogr_Numarasi, Ogr_Sinif, Ogr_Adi, Ogr_Soyadi, Ogr_CepTelAlanKodu, Ogr_CepTel, "
                                  "Ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi "
                                  "WHERE Ogr_Koordinator_Ogretmen = ? AND %1 = ? ORDER BY Ogr_Adi, Ogr_Soyadi")
                       .arg(kIsyeri),
                   {koordinator, isletme});
    // The phone is area code and number joined without a separator: "555" and "0001122" give
    // "5550001122".
    for (const QVariantList& s : satirlar)
        liste << SmsOgrencisi{NullTrim(s[0]), NullTrim(s[1]), NullTrim(s[2]), NullTrim(s[3]),
                              NullTrim(s[4]) + NullTrim(s[5]), NullTrim(s[6])};
    return liste;
}

QList<SmsOgretmeni> SmsOgretmenleri(db::Database& yilDb)
{
    QList<SmsOgretmeni> liste;
    const auto satirlar = yilDb.rows(
        QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, KO_Ogretmen_CepTelefon, KO_ogretmen_bolum_adi, "
                       "KO_ogretmen_dal_adi FROM KoordinatorBilgisi ORDER BY KO_Ogretmen_Adi, KO_Ogretmen_Soyadi"));
    for (const QVariantList& s : satirlar)
        liste << SmsOgretmeni{NullTrim(s[0]) + u' ' + NullTrim(s[1]), NullTrim(s[2]),
                              NullTrim(s[3]) + QStringLiteral(" / ") + NullTrim(s[4])};
    return liste;
}

QList<SmsIsletmesi> SmsIsletmeleri(db::Database& yilDb)
{
    QList<SmsIsletmesi> liste;
    // One row per name; the workplace card of that name gives the number and the officer.
    const auto satirlar = yilDb.rows(
        QStringLiteral("SELECT o.ad, "
                       "(SELECT K_CepTel FROM isletme_Bilgisi WHERE o.ad <> '' AND K_Adi = o.ad LIMIT 1), "
                       "(SELECT K_egitim_Sorumlusu FROM isletme_Bilgisi WHERE o.ad <> '' AND K_Adi = o.ad LIMIT 1) "
                       "FROM (SELECT DISTINCT %1 AS ad FROM OgrenciBilgisi) o ORDER BY o.ad")
            .arg(kIsyeri));
    for (const QVariantList& s : satirlar)
        liste << SmsIsletmesi{NullTrim(s[0]), NullTrim(s[1]), NullTrim(s[2])};
    return liste;
}

QString SmsKayitliTelefon(const QString& telefon)
{
    const QString t = telefon.trimmed();
    // One digit from 1 to 9 is enough to count as recorded. " 0555 " gives "0555", while "000 00"
    // or "-" gives an empty text; length and format are not checked.
    for (const QChar c : t)
        if (c >= u'1' && c <= u'9')
            return t;
    return QString();
}

QString SmsMesajMetni(const QString& baslik, const QString& mesaj)
{
    // The dash is added even when the header is empty, so the text then begins with "-".
    QString metin = baslik + u'-' + mesaj;
    return SMSMetniDuzelt(metin);
}

SmsOgrenciGonderimi SmsOgrenciMesajlari(db::Database& smsDb, const QList<SmsOgrencisi>& ogrenciler,
                                        const QString& baslik, const QString& mesaj)
{
    SmsOgrenciGonderimi g;
    // The common text is built once; only the note that KalanKontor returns differs from student
    // to student.
    const QString metin = SmsMesajMetni(baslik, mesaj);
    // Taken as the code uses it: when the setting is true, students without credit are left out;
    // when false, everyone goes on whatever the balance.
    const bool kontorsuzlerGonderilmez = smsAyarlari().gKontoruBitenlereGonder;
    for (const SmsOgrencisi& o : ogrenciler) {
        const auto ogrNo = static_cast<qint32>(BasamakDegeri(o.numara));
        QString kalan;
        // One call gives two results: the note for the end of the message as return value, and the
        // balance in kalan.
        QString not_ = KalanKontor(smsDb, ogrNo, o.adi, o.soyadi, kalan);
        // A balance that is not a number converts to 0 and so counts as used up.
        if (kontorsuzlerGonderilmez && (kalan.isEmpty() || kalan.toLongLong() <= 0)) {
            // The last field tells the two cases apart: 1 when kalan is empty, 2 when it holds a
            // balance of zero or less. Names are cut to 20 characters and the class to 6.
            g.kontorsuzlar << KontorsuzOgrenci{ogrNo, o.adi.left(20), o.soyadi.left(20), o.sinif.left(6),
                                               kalan.isEmpty() ? 1 : 2};
            continue;
        }
        const QString telefon = SmsKayitliTelefon(o.telefon);
        // gonderilebilir follows from the phone alone, so a student without a number still reaches
        // the list, with an empty phone.
        g.alicilar << SmsAlicisi{o.numara, o.adi,    o.soyadi,          o.sinif, QStringLiteral("O"),
                                 telefon,  metin + SMSMetniDuzelt(not_), !telefon.isEmpty(), 6};
    }
    return g;
}

// metin is used as given, with no header joined and no correction made here. The full name goes
// into adi and soyadi is not set; "<->" is filled in only when there is no number.
SmsAlicisi SmsOgretmenAlicisi(const SmsOgretmeni& ogretmen, const QString& metin)
{
    const QString telefon = SmsKayitliTelefon(ogretmen.telefon);
    SmsAlicisi a;
    a.adi = ogretmen.adSoyad;
    a.ucuncuMetin = telefon.isEmpty() ? QStringLiteral("<->") : QString();
    a.telefon = telefon;
    a.mesaj = metin;
    a.gonderilebilir = !telefon.isEmpty();
    a.turMetni = QStringLiteral("Öğretmen");
    return a;
}

// The name goes into isletmeAdi, not into the person fields, which keep their defaults.
SmsAlicisi SmsIsletmeAlicisi(const SmsIsletmesi& isletme, const QString& metin)
{
    const QString telefon = SmsKayitliTelefon(isletme.telefon);
    SmsAlicisi a;
    a.telefon = telefon;
    a.mesaj = metin;
    a.gonderilebilir = !telefon.isEmpty();
    a.isletmeAdi = isletme.ad;
    return a;
}

} // namespace nuvri
