/*
 * Fills the year database with small rows, reads it back for comparison, and drives the student
 * record window for the tests. The insert helpers and the readers all go through ogrenciDb(), so a
 * test sees at once what the code under test wrote there. The window helpers find controls by
 * object name and set or read their text. OgrenciTesti::SetUp must have run first, because it adds
 * the classes the default student and the new-student screen refer to.
 */
#include "tests/students/OgrenciTestDestegi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "students/records/ogrenci_bilgi_kayit.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

namespace nuvri::test::ogrenci {

void ogrenciEkle(const QVariantMap& sutunlar)
{
    // Names and values are collected in one pass, so each placeholder lines up with its column:
    // Ogr_Adi and Ogr_Numarasi give (Ogr_Adi,Ogr_Numarasi) VALUES (?,?). Column names go into the
    // SQL text itself, values are bound. The map needs at least one entry.
    QStringList adlar;
    QVariantList degerler;
    for (auto it = sutunlar.cbegin(); it != sutunlar.cend(); ++it) {
        adlar << it.key();
        degerler << it.value();
    }
    ogrenciDb().execute(QStringLiteral("INSERT INTO OgrenciBilgisi (") + adlar.join(u',') +
                            QStringLiteral(") VALUES (") + QStringList(adlar.size(), QStringLiteral("?")).join(u',') +
                            QLatin1Char(')'),
                        degerler);
}

QVariantMap ogrenci(const QString& numara, const QString& adi, const QString& soyadi, const QString& tc,
                    const QString& sinif)
{
    QVariantMap m{{QStringLiteral("Ogr_Numarasi"), numara},
                  {QStringLiteral("Ogr_Adi"), adi},
                  {QStringLiteral("Ogr_Soyadi"), soyadi},
                  {QStringLiteral("Ogr_Sinif"), sinif}};
    // Without a TC number the column is left out of the insert, so the row does not hold an empty
    // string that could match a search.
    if (!tc.isEmpty())
        m.insert(QStringLiteral("Ogr_Mernis"), tc);
    return m;
}

void isletmeEkle(const QString& ad, const QString& adres, const QString& sorumlu)
{
    ogrenciDb().execute(
        QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_egitim_Sorumlusu, K_CepTel) VALUES (?, ?, ?, ?)"),
        {ad, adres, sorumlu, QStringLiteral("0532 111 22 33")});
}

void koordinatorEkle(const QString& adi, const QString& soyadi)
{
    ogrenciDb().execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi) VALUES (?, ?)"),
                        {adi, soyadi});
}

void sinifEkle(const QString& kod, const QString& seviye)
{
    ogrenciDb().execute(QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye) VALUES (?, ?)"), {kod, seviye});
}

void atananKoordinatorEkle(const QString& numara, const QString& ogretmen)
{
    ogrenciDb().execute(QStringLiteral("INSERT INTO TblAtananKoord (OgrNo, KoordAdSoy) VALUES (?, ?)"),
                        {numara, ogretmen});
}

void okulYiliAylariniDoldur(double gunluk2024, double gunluk2025)
{
    DonemAyTablosu& t = donemAyTablosu();
    // The table is filled from index 1. Index 1 is September 2024, index 5 is January 2025;
    // starting from the first of the month keeps addMonths from shortening a day.
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
        const QDate ay = QDate(2024, 9, 1).addMonths(i - 1);
        t.gYilKodu[i] = ay.year();
        t.gAyKodu[i] = static_cast<qint16>(ay.month());
        t.gAyAdi[i] = AyAdi(ay.month());
        t.gAsgariUcretGunluk[i] = ay.year() == 2024 ? gunluk2024 : gunluk2025;
    }
}

QVariant deger(const QString& sql, const QVariantList& parametreler)
{
    return ogrenciDb().scalar(sql, parametreler);
}

int sayi(const QString& sql, const QVariantList& parametreler)
{
    // A NULL or non-numeric result becomes 0, so use deger where a missing value must differ from
    // zero.
    return ogrenciDb().scalar(sql, parametreler).toInt();
}

QStringList dokum()
{
    QStringList satirlar;
    for (const char* ad : {"OgrenciBilgisi", "TblAtananKoord", "isletme_Bilgisi", "Koord_GorevGiris_Cizelgesi",
                           "Ogrenci_OncekiIsyerleri", "Ogrenci_SGK"}) {
        // Rowid order keeps two dumps of unchanged tables equal line by line.
        for (const QVariantList& s :
             ogrenciDb().rows(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(ad) + QStringLiteral(" ORDER BY rowid"))) {
            QStringList alanlar;
            // NULL gets its own mark, so a change from NULL to an empty string shows up in the
            // comparison.
            for (const QVariant& v : s)
                alanlar << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            satirlar << QString::fromLatin1(ad) + QStringLiteral(": ") + alanlar.join(u'|');
        }
    }
    return satirlar;
}

void OgrenciTesti::SetUp()
{
    AyarTesti::SetUp();
    // 11A is the default class of ogrenci() and the one yeniOgrenciYaz selects.
    sinifEkle(QStringLiteral("11A"), QStringLiteral("11"));
    sinifEkle(QStringLiteral("12B"), QStringLiteral("12"));
}

void OgrenciTesti::yaz(const QWidget& pencere, const char* ad, const QString& deger)
{
    QLineEdit* k = kontrol<QLineEdit>(pencere, ad);
    k->setEnabled(true);
    // setText emits textChanged but not textEdited, so handlers bound to real typing do not run.
    k->setText(deger);
}

QString OgrenciTesti::metin(const QWidget& pencere, const char* ad)
{
    // Text boxes are tried before combo boxes; an unknown name records a failure and yields an
    // empty string, and the test goes on.
    if (auto* k = pencere.findChild<QLineEdit*>(QString::fromLatin1(ad)))
        return k->text();
    if (auto* c = pencere.findChild<QComboBox*>(QString::fromLatin1(ad)))
        return c->currentText();
    ADD_FAILURE() << "kontrol yok: " << ad;
    return {};
}

void OgrenciTesti::yukle(ogrenci_bilgi_kayit& w, const QString& numara, const QString& adi, const QString& soyadi)
{
    yaz(w, "wogrenci_numarasi", numara);
    yaz(w, "wogrenci_adi", adi);
    yaz(w, "wogrenci_soyadi", soyadi);
    // The window gets its own modifiable copy, because numara is const.
    QString n = numara;
    w.OgrencileriGoster(n);
}

void OgrenciTesti::yeniOgrenciYaz(ogrenci_bilgi_kayit& w, const QString& numara, const QString& adi,
                                  const QString& soyadi, const QString& tc)
{
    yaz(w, "wogrenci_numarasi", numara);
    yaz(w, "wogrenci_adi", adi);
    yaz(w, "wogrenci_soyadi", soyadi);
    yaz(w, "wmernis_no", tc);
    kontrol<QComboBox>(w, "CMB_sinifi")->setCurrentText(QStringLiteral("11A"));
    // A combo box that is not editable accepts only an entry it already lists, so the workplace
    // must be stored and listed before this call.
    kontrol<QComboBox>(w, "Combo3")->setCurrentText(QStringLiteral("Alfa Yapı"));
    yaz(w, "wogrenci_ise_giris_tarihi", QStringLiteral("15.09.2024"));
}

QStringList OgrenciTesti::mesajlar() const
{
    QStringList sonuc;
    for (const auto& m : m_diyalog.messages())
        sonuc << m.message.title + QStringLiteral(": ") + m.message.text;
    return sonuc;
}

}  // namespace nuvri::test::ogrenci
