// The workplace premium list.
#include "insurance/statustools/SigortaPrimListesi.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QHash>
#include <QLocale>

#include <cmath>

namespace nuvri {

namespace {

// Day, month and year of a ddmmyyyy text; false when it is not eight digits.
bool tarihParcalari(const QString& metin, int& gun, int& ay, int& yil)
{
    const QString t = metin.trimmed();
    if (t.size() != 8)
        return false;
    // Checked by hand because toInt would quietly turn bad text into 0. The parts need not form a
    // real date: month 13 passes here, and AySonuYasi tests for that itself.
    for (const QChar c : t)
        if (!c.isDigit())
            return false;
    gun = t.left(2).toInt();
    ay = t.mid(2, 2).toInt();
    yil = t.mid(4, 4).toInt();
    return true;
}

// Inside the month when empty or not after (entry) / not before (exit) the working month.
bool girisUygun(const QString& tarih, int yil, int ay)
{
    int g = 0, a = 0, y = 0;
    if (!tarihParcalari(tarih, g, a, y))
        return true;
    // The day plays no part. For March 2024 an entry on 31.03.2024 fits and one on 01.04.2024 does
    // not.
    return y < yil || (y == yil && a <= ay);
}

bool cikisUygun(const QString& tarih, int yil, int ay)
{
    int g = 0, a = 0, y = 0;
    if (!tarihParcalari(tarih, g, a, y))
        return true;
    // Mirror of the entry test: for March 2024 an exit on 01.03.2024 still fits, while 29.02.2024
    // is too early.
    return y > yil || (y == yil && a >= ay);
}

// dd.mm.yyyy when the date's month number is the working month's (the year is not compared).
QString buAydaysa(const QString& tarih, int ay)
{
    int g = 0, a = 0, y = 0;
    if (!tarihParcalari(tarih, g, a, y) || a != ay)
        return QString();
    return Tarih_Noktala(tarih.trimmed());
}

int ayGunu(int ay)
{
    switch (ay) {
    case 2:
        // No year is known here, so February gets its longest length. A birthday on 29 February
        // then counts as reached by the end of February in every year.
        return 29;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

int tamSayi(const QVariant& v)
{
    return static_cast<int>(NullToZero(v));
}

} // namespace

// Cuts the number into pieces of 1, 4, 2, 9, 3, 2 and 2 characters, 23 in all:
// 12345678901234567890123 becomes 1-2345-67-890123456-789-01-23. Characters after the 23rd are
// dropped, and a shorter number keeps all six hyphens with empty pieces at the end.
QString TireliSicilNo(const QString& kurumNumarasi)
{
    static constexpr int kParcalar[] = {1, 4, 2, 9, 3, 2, 2};
    QStringList parcalar;
    int konum = 0;
    for (const int uzunluk : kParcalar) {
        parcalar.append(kurumNumarasi.mid(konum, uzunluk));
        konum += uzunluk;
    }
    return parcalar.join(u'-');
}

// Born 15.06.2005, the age for June 2024 is 2024 - 2005 - 1 = 18 plus 1, so 19; for May 2024 it
// stays 18. An unreadable or impossible date gives empty text, which OgrenciYaslariniYaz takes as
// a sign to keep the stored age.
QString AySonuYasi(const QString& dogumTarihi, int yil, int ay)
{
    int g = 0, a = 0, y = 0;
    if (!tarihParcalari(dogumTarihi, g, a, y) || !QDate(y, a, g).isValid())
        return QString();
    int yas = yil - y - 1;
    // The birthday is reached by the month's last day.
    if (a < ay || (a == ay && g <= ayGunu(ay)))
        ++yas;
    return QString::number(yas);
}

QString TutarMetni(double tutar)
{
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 prints as 0.3 with the
    // decimal sign of the default locale. Whole amounts get no decimals.
    return yerel.toString(tutar, 'g', 15);
}

PrimOranlari PrimOranlariniOku()
{
    PrimOranlari o;
    bool sayi = false;
    const int okulKodu = oturum().gOkulNo.trimmed().toInt(&sayi);
    // Without a numeric school code, or without a row for it, the rates keep the defaults of
    // PrimOranlari and the caller gets no error.
    if (!sayi)
        return o;
    const std::vector<QVariantList> satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT SB_SGK_Meslek_Orani, SB_SGK_Saglik_Orani, SB_Rapor_Dusumu "
                       "FROM SABIT_BILGILER WHERE SB_Okul_Kodu = ?1 ORDER BY _rowid_ LIMIT 1"),
        {okulKodu});
    if (satirlar.empty())
        return o;
    o.meslek = NullToZero(satirlar.front().at(0));
    o.saglik = NullToZero(satirlar.front().at(1));
    o.raporDusumu = NullToFalse(satirlar.front().at(2));
    return o;
}

QStringList PrimListesiIsletmeleri(bool okulTarihleri, const QString& okulAdi)
{
    if (okulTarihleri)
        return {okulAdi};
    // The list opens with an empty entry ahead of the workplace names.
    QStringList liste{QString()};
    for (const QVariantList& s : ogrenciDb().rows(QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi ORDER BY K_Adi")))
        liste.append(NullTrim(s.value(0)));
    return liste;
}

// Reads the students first, then one month row for each, and keeps a student only when that row
// has insured days and the entry and exit dates fit the month. The amounts are then worked out
// from the month row, the daily wage and the rates in the request.
QList<PrimListesiSatiri> SigortaPrimListesiHazirla(const PrimListesiIstegi& istek)
{
    const QString isletme = istek.isletme.trimmed();
    QString sorgu = QStringLiteral(
        "SELECT Ogr_Numarasi, ogr_ssk_no, Ogr_Adi, ogr_soyadi, ogr_yasi, ogr_dogum_tarihi, check_ktr, "
        "ogr_calistigi_ise_giris_tarihi, ogr_calistigi_isden_ayrilis_tarihi, "
        "Ogr_OKUL_SGK_BASLAMA_TARIHI, Ogr_OKUL_SGK_BITIS_TARIHI FROM OgrenciBilgisi");
    QVariantList parametreler;
    // With school dates there is no workplace filter, so all students are looked at and the month
    // row and dates decide.
    if (!istek.okulTarihleri) {
        sorgu += QStringLiteral(" WHERE ") +
                 IsletmeAdiEsit(u"coalesce(ogr_calistigi_isyerinin_adi, '')", u"?1");
        parametreler.append(isletme);
    }
    sorgu += QStringLiteral(" ORDER BY Ogr_Adi");
    const std::vector<QVariantList> ogrenciler = ogrenciDb().rows(sorgu, parametreler);

    // The student's row of the month: the listed workplace's row when there is one; otherwise
    // (the school stands for the workplace, or the rows were stored under the workplace's name
    // before a rename, which leaves them as they are) the first row of the month.
    const QString aySorgusu =
        QStringLiteral("SELECT SGK_GUNU, IZIN_SAYISI, DEVAMSIZLIK_SAYISI, RAPOR_SAYISI, AYLIK_UCRET "
                       "FROM Ogrenci_SGK WHERE trim(ORENCI_NUMARASI) = ?1 AND AY = ?2 AND YIL = ?3 "
                       "ORDER BY ") +
        IsletmeAdiEsit(u"coalesce(ISLETME_ADI, '')", u"?4") +
        QStringLiteral(" DESC, ISE_GIRIS_TARIHI, _rowid_ LIMIT 1");

    const double r = istek.gunlukUcret;
    QList<PrimListesiSatiri> liste;
    for (const QVariantList& o : ogrenciler) {
        const QString numara = NullTrim(o.value(0));
        const std::vector<QVariantList> ayRows =
            ogrenciDb().rows(aySorgusu, {numara, istek.ay, istek.yil, isletme});
        if (ayRows.empty())
            continue;
        const QVariantList& a = ayRows.front();
        const int sgkGunu = tamSayi(a.value(0));
        // The same switch picks both dates, so entry and exit come from one source: the school's
        // insurance dates or the workplace's.
        const QString giris = NullTrim(istek.okulTarihleri ? o.value(9) : o.value(7));
        const QString cikis = NullTrim(istek.okulTarihleri ? o.value(10) : o.value(8));
        if (sgkGunu <= 0 || !girisUygun(giris, istek.yil, istek.ay) || !cikisUygun(cikis, istek.yil, istek.ay))
            continue;

        PrimListesiSatiri s;
        s.numara = NullTrim(o.value(0), kirpmadan).toString();
        s.sgkNo = NullTrim(o.value(1));
        s.adi = NullTrim(o.value(2));
        s.soyadi = NullTrim(o.value(3));
        s.yasi = NullTrim(o.value(4));
        s.girisTarihi = buAydaysa(giris, istek.ay);
        s.cikisTarihi = buAydaysa(cikis, istek.ay);
        s.sgkGunu = sgkGunu;
        const int izin = tamSayi(a.value(1));
        const int rapor = tamSayi(a.value(3));
        s.izinGunu = izin + tamSayi(a.value(2));
        s.raporGunu = rapor;
        s.primeEsas = NullToZero(a.value(4));

        // Absence days are shown but never deducted; report days only while they are not
        // already taken off the insured days.
        double kesinti = izin * r;
        // With a daily wage of 400, 2 leave days and 1 report day, the deduction is 800 + 400 =
        // 1200, or 800 when raporDusumu is set.
        if (rapor != 0 && !istek.oranlar.raporDusumu)
            kesinti += rapor * r;
        // Decided by the days and not by the amount, so a deduction of 0 from a zero daily wage
        // still prints as 0, while a student without such days gets a blank cell.
        const bool kesintiVar = izin != 0 || (rapor != 0 && !istek.oranlar.raporDusumu);
        s.kesintiTutari = kesintiVar ? kesinti : 0;
        s.kesinti = kesintiVar ? TutarMetni(kesinti) : QString();

        // A dependent student (flag not "0") is declared under a document type that carries
        // no health premium.
        const bool bagimsiz = NullTrim(o.value(6)) == u"0";
        // Premiums are cut down to whole units. The small addition keeps a product that should be
        // whole, but lies a hair below it in binary, from losing a unit. The first premium is
        // taken after deductions, the health premium from the full base: with a base of 8000, a
        // deduction of 800 and rates of 1 and 5, they are 72 and 400.
        s.meslekPrimi = static_cast<qint64>(std::floor(istek.oranlar.meslek * (s.primeEsas - s.kesintiTutari) / 100.0 + 1e-9));
        s.saglikPrimi = bagimsiz ? static_cast<qint64>(std::floor(istek.oranlar.saglik * s.primeEsas / 100.0 + 1e-9)) : 0;
        liste.append(s);
    }
    return liste;
}

YasAdimiSonucu OgrenciYaslariniYaz(bool yazmaHakki, int yil, int ay)
{
    // Wraps the end-of-month age as a rule for the general version. The first argument, the birth
    // date from ogr_nufus_dogum_tarihi, is ignored.
    return OgrenciYaslariniYaz(yazmaHakki, [yil, ay](const QString&, const QString& dogumTarihi) {
        return AySonuYasi(dogumTarihi, yil, ay);
    });
}

// Updates ages and pads student numbers in one transaction, so either all changes are kept or
// none. The age comes from the rule passed in; the number handling is the same for every rule.
YasAdimiSonucu OgrenciYaslariniYaz(bool yazmaHakki, const YasKurali& yasKurali)
{
    YasAdimiSonucu sonuc;
    if (!yazmaHakki)
        return sonuc;
    db::Database& db = ogrenciDb();
    try {
        db::Transaction islem(db);
        const std::vector<QVariantList> ogrenciler = db.rows(
            QStringLiteral("SELECT _rowid_, Ogr_Numarasi, ogr_dogum_tarihi, ogr_yasi, ogr_nufus_dogum_tarihi "
                           "FROM OgrenciBilgisi"));
        // The numbers as the database compares them (Turkish case-insensitive), with how many
        // students hold each: a padded number must not land on another student's.
        const auto anahtar = [](const QString& no) { return TurkceBuyukHarf(no); };
        // Counts are kept instead of a plain set because a number may be held twice: when one
        // holder gets a new number, the other must still block the old one.
        QHash<QString, int> numaralar;
        for (const QVariantList& o : ogrenciler)
            ++numaralar[anahtar(NullTrim(o.value(1), kirpmadan).toString())];

        for (const QVariantList& o : ogrenciler) {
            const QString numara = NullTrim(o.value(1), kirpmadan).toString();
            const QString kirpik = numara.trimmed();
            QString yeniNumara = numara;
            // Empty numbers and those longer than 10 characters stay as stored.
            if (!kirpik.isEmpty() && kirpik.size() <= 10) {
                const QString dolgulu = AnahtarNumara(kirpik);
                if (dolgulu != numara && numaralar.value(anahtar(dolgulu)) == 0)
                    yeniNumara = dolgulu;
            }
            const QString eskiYas = NullTrim(o.value(3), kirpmadan).toString();
            QString yas = yasKurali(NullTrim(o.value(4)), NullTrim(o.value(2)));
            // An empty answer from the rule means that no age could be found, so the stored one
            // stays.
            if (yas.isEmpty())
                yas = eskiYas;
            // Unchanged students are passed over, which keeps degisenOgrenci a count of real
            // changes.
            if (yeniNumara == numara && yas == eskiYas)
                continue;
            // The row is found by _rowid_ because the student number is itself being changed and
            // need not be unique.
            db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Numarasi = ?1, ogr_yasi = ?2 "
                                      "WHERE _rowid_ = ?3"),
                       {yeniNumara, yas, o.value(0)});
            if (yeniNumara != numara) {
                // Keeps the counts in step with the rows already written. If two students' numbers
                // pad to the same text, the first takes it and the second then finds it in use and
                // keeps its own.
                --numaralar[anahtar(numara)];
                ++numaralar[anahtar(yeniNumara)];
            }
            ++sonuc.degisenOgrenci;
        }
        islem.commit();
        // Set only after the commit, so an error in the commit itself is not reported as written.
        sonuc.yazildi = true;
    } catch (const db::Error& e) {
        // Changes counted before the error were not kept, so the count goes back to 0.
        sonuc.degisenOgrenci = 0;
        sonuc.hata = e.message();
    }
    return sonuc;
}

} // namespace nuvri
