// The work-permit certificate's students and layout.
#include "students/documents/CalismaIzinBelgesi.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QDate>

namespace nuvri {

namespace {

// Selects students for the work-permit list and fills the certificate from grid rows.
// CalismaIzniOgrencileri builds a filtered query, adds the workplace's contact details to each
// student and returns rows of text. The report class later reads its cells from the grid it was
// given, not from the database. List values reach the SQL as bound parameters; this helper
// supplies one trimmed placeholder per value, so 2 gives "trim(?), trim(?)".
QString yerTutucular(qsizetype n)
{
    return QStringList(n, QStringLiteral("trim(?)")).join(QStringLiteral(", "));
}

// An area code and a number: the number alone when the area code is empty.
QString telefon(const QString& alanKodu, const QString& numara)
{
    // Without a number the area code is returned alone, and if that is empty too the result is
    // empty, which lets TelefonlariBirlestir leave the phone out.
    if (numara.isEmpty())
        return alanKodu;
    return alanKodu.isEmpty() ? numara : alanKodu + QLatin1Char(' ') + numara;
}

} // namespace

// Puts " / " only between two phones that are both present. "555 1234567" with an empty second
// phone stays "555 1234567".
QString TelefonlariBirlestir(const QString& birinci, const QString& ikinci)
{
    if (birinci.isEmpty())
        return ikinci;
    return ikinci.isEmpty() ? birinci : birinci + QStringLiteral(" / ") + ikinci;
}

// Each filter is optional: an empty class or workplace list means no restriction, not an empty
// result. With no condition at all the WHERE is left out and every student is returned, ordered by
// first name.
QList<QStringList> CalismaIzniOgrencileri(const QStringList& siniflar,
                                          const QStringList& isletmeler, bool ayrilanlarDahil)
{
    // Conditions and parameters must grow in the same order, since placeholders are bound by
    // position. With two classes and one workplace, the class values come first and the workplace
    // third.
    QStringList kosullar;
    QVariantList parametreler;
    // coalesce makes a NULL leaving date count as blank; a plain comparison with NULL would drop
    // those students.
    if (!ayrilanlarDahil)
        kosullar << QStringLiteral("trim(coalesce(Ogr_calistigi_isden_ayrilis_tarihi, '')) = ''");
    if (!siniflar.isEmpty()) {
        kosullar << QStringLiteral("trim(ogr_sinif) IN (%1)").arg(yerTutucular(siniflar.size()));
        for (const QString& s : siniflar)
            parametreler << s;
    }
    if (!isletmeler.isEmpty()) {
        kosullar << IsletmeAdiListede(u"ogr_calistigi_isyerinin_adi", isletmeler.size());
        for (const QString& i : isletmeler)
            parametreler << i;
    }
    QString sql = QStringLiteral("SELECT * FROM OgrenciBilgisi");
    if (!kosullar.isEmpty())
        sql += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY Ogr_Adi");

    QList<QStringList> satirlar;
    db::Recordset rs = ogrenciDb().openRecordset(sql, db::RecordsetType::Snapshot, parametreler);
    for (; !rs.eof(); rs.moveNext()) {
        const auto metin = [&rs](const char* ad) {
            return NullTrim(rs.field(QString::fromLatin1(ad)));
        };
        const QString isletme = metin("ogr_calistigi_isyerinin_adi");
        // Loads this student's workplace into the card read just below. It has to run for each
        // student before kart is used, or the row would show the previous workplace's contact
        // details.
        IsletmeBilgileriYukle(isletme);
        const IsletmeKarti& kart = isletmeKarti();
        satirlar << QStringList{
            QStringLiteral("0"),
            // The number as a number ("00123" is 123); a number that is not all digits, or
            // none, is not made into another student's or into 0.
            SayiOlarakNumara(metin("Ogr_Numarasi")),
            metin("Ogr_Mernis"),
            metin("Ogr_Adi") + QLatin1Char(' ') + metin("ogr_soyadi"),
            metin("ogr_sinif"),
            TelefonlariBirlestir(telefon(metin("Ogr_CepTelAlanKodu"), metin("Ogr_CepTel")),
                                 telefon(metin("Ogr_TelAlanKodu"), metin("Ogr_Telefon"))),
            IsletmeGunKoduOku(metin("Ogr_IsletmeGunKodu")),
            isletme,
            kart.gEgitimSorumlusu,
            TelefonlariBirlestir(kart.gIsletmeCepTel, kart.gIsletmeTelefon),
            metin("Ogr_Isletme_Saatleri"),
        };
    }
    return satirlar;
}

AR_OgrenciCalismaIzinBelgesi::AR_OgrenciCalismaIzinBelgesi(const grid::SpreadGrid& liste)
    : IzgaraBelgeIsleyicisi(liste)
{
}

// Writes what does not depend on the student: the four approval headings, the head's name and
// today's date.
void AR_OgrenciCalismaIzinBelgesi::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    const OnayBasliklari& b = onayBasliklari();
    // Field names and list positions both run from 1 to 4, so WBASLIK1 takes item 1, not item 0.
    for (int i = 1; i <= 4; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK%1").arg(i), b.gBaslik.at(i));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ONAY"), kurumAyarlari().gMudurAdi);
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_TARIH"),
                  QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

// Fills the certificate for one student from the cells of the given grid row.
void AR_OgrenciCalismaIzinBelgesi::satiriDoldur(report::Report& rapor,
                                                const IsaretliSatirOkuyucu& satir)
{
    using namespace izin_sutunu;
    const auto yaz = [&rapor](const char* ad, const QString& deger) {
        BelgeAlaniYaz(rapor, QString::fromLatin1(ad), deger);
    };
    QString saatler = satir.hucre(Saatler);
    // Only blank hours get a default; blank days stay blank. It is settled before any field is
    // written, so the hours field and the statement text show the same value.
    if (saatler.isEmpty())
        saatler = VarsayilanCalismaSaatleri();
    const QString gunler = satir.hucre(Gunler);
    yaz("FLD_OGRENCI_ADISOYADI", satir.hucre(AdSoyad));
    yaz("FLD_OGRENCI_TCKIMLIKNO", satir.hucre(Tc));
    yaz("FLD_OGRENCI_SINIF_NO", satir.hucre(Sinif) + QStringLiteral(" / ") + satir.hucre(Numara));
    yaz("FLD_OGRENCI_TEL", satir.hucre(Telefon));
    yaz("FLD_OGRENCI_GUN", gunler);
    yaz("FLD_OGRENCI_SAAT", saatler);
    yaz("FLD_ISYERI_ADI", satir.hucre(Isletme));
    yaz("FLD_ISYERI_YETKILISI", satir.hucre(Yetkili));
    yaz("FLD_ISYERI_TELEFONU", satir.hucre(YetkiliTelefonu));
    // The statement's rich text takes the days and hours from these report fields.
    rapor.setField(QStringLiteral("IZIN_GUNLERI"), gunler);
    rapor.setField(QStringLiteral("IZIN_SAATLERI"), saatler);
}

} // namespace nuvri
