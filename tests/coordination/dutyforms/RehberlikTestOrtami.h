// The working context of the daily guidance form tests: the chart tests' school (calendar, lesson
// periods, settings) under the dated model, and writers of teachers and their students.
#pragma once

#include "coordination/dutyforms/RehberlikListesi.h"
#include "tests/coordination/charts/CizelgeTestOrtami.h"

namespace nuvri::test {

class RehberlikTesti : public CizelgeTesti {
protected:
    void SetUp() override;

    // A coordinator teacher.
    static void koordinator(const QString& ad, const QString& soyad, const QString& alan = QString(),
                            const QString& eposta = QString());
    // A student of the teacher at the workplace. Dates are "ddmmyyyy" texts.
    struct Ogrenci {
        QString no;
        QString ogretmenAdi;
        QString ogretmenSoyadi;
        QString isletme;
        QString bolum;
        QString giris;
        QString cikis;
        QString sgkBitis;
        QString gunKodu;
        QString adi = QStringLiteral("Öğrenci");
    };
    static void ogrenciYaz(const Ogrenci& o);
    // `sayi` current students of the teacher at the workplace, numbered from `ilk`.
    static void ogrenciler(const QString& ad, const QString& soyad, const QString& isletme, int sayi, int ilk = 1,
                           const QString& gunKodu = QString());
    // Teachers whose names differ only in İ/i and I/ı or in blanks, one without a name, students
    // whose teacher and coordinator fields spell them otherwise (blanks around, letter case, Null,
    // a coordinator of one teacher under the names of another) at workplaces spelled several
    // ways, and their visits of March 2024.
    static void karisikAdlar();
    // A work-day code with its Monday..Sunday pattern.
    static void gunKodu(const QString& kod, const QString& desen);

    // A list loaded as the window loads it, for March 2024.
    static RehberlikListesi yeniListe();
    // The rows' "teacher | workplace | date | barcode" texts.
    static QStringList ozet(const std::vector<RehberlikSatiri>& satirlar);
    // The V2 row of the teacher (1-based).
    static int satir(const RehberlikListesi& l, const QString& ad);
    // Every row of EvrakTakibi as "code|first name|surname|workplace|date", in record order.
    static QStringList evrakKodlari();
};

}  // namespace nuvri::test
