// The two lists of every coordinator teacher's duty rows with their students and lesson hours:
// the school year's coordinator duty chart (Frm_KoordinatorOgretmenGorevCizelgesi) and the
// teacher and workplace list by district (Frm_OgretmenIsletmeSemtListesi). Both list the duty
// rows whose teacher has a student at the row's workplace, in teacher and workplace order, and
// read the duty table, the student counts and the workplace cards once each.
#pragma once

#include "coordination/charts/CizelgeOrtak.h"
#include "platform/report/ReportHandler.h"

namespace nuvri {

// Columns of the duty chart's grid SPR_OGRETMENLER.
namespace gorevcizelgesi {
inline constexpr int kOgretmen = 1;         // on the teacher's first row only
inline constexpr int kOgretmenOgrenci = 2;  // all the teacher's students, first row only
inline constexpr int kOgretmenSaat = 3;     // the teacher's hours over his shown rows, first row only
inline constexpr int kIsletme = 4;
inline constexpr int kTelefon = 5;
inline constexpr int kAdres = 6;
inline constexpr int kIsletmeOgrenci = 7;
inline constexpr int kIsletmeSaat = 8;
inline constexpr int kGun1 = 9;  // Monday's hours; weekday d is column d + 8
inline constexpr int kKolonSayisi = 15;
}  // namespace gorevcizelgesi

// Columns of the district list's grid SPR_OGRETMENLER.
namespace semtlistesi {
inline constexpr int kIsaret = 1;
inline constexpr int kOgretmen = 2;
inline constexpr int kOgretmenOgrenci = 3;
inline constexpr int kOgretmenSaat = 4;  // the teacher's hours counted up to this row
inline constexpr int kIsletme = 5;
inline constexpr int kSemt = 6;
inline constexpr int kIsletmeOgrenci = 7;
inline constexpr int kIsletmeSaat = 8;
inline constexpr int kGun = 9;       // name of the first planned day
inline constexpr int kSaatler = 10;  // its start and end time on two lines
inline constexpr int kGunKodu = 11;  // its number, 0 when none
inline constexpr int kKolonSayisi = 11;
}  // namespace semtlistesi

// The duty chart's rows: one per duty row whose teacher has students at its workplace, with
// the workplace's phones and address, the students there and the lesson hours of each weekday;
// the teacher, his students and his hours over the shown rows on his first row. Blank cells
// stand for 0.
CizelgeSatirlari KoordinatorGorevCizelgesiSatirlari(db::Database& db);

// The district list's rows (listeyi_olustur), in the order they were built (by teacher and
// workplace); the window sorts them by the chosen option.
CizelgeSatirlari SemtListesiSatirlari(db::Database& db, const DersSaatiTablosu& dersSaatleri = dersSaatiTablosu());

// The sort options of the district list ("Öğretmen, Semt, İşletme", "İşletme, Semt, Öğretmen",
// "Semt, Öğretmen, İşletme", "Semt, İşletme, Öğretmen"): the key columns of option 0..3.
QList<int> SemtListesiSiralamasi(int secenek);

// The printed duty chart (AR_KoordinatorOgretmenGorevCizelgesi): every row, numbered.
class AR_KoordinatorOgretmenGorevCizelgesi : public report::ReportHandler {
public:
    AR_KoordinatorOgretmenGorevCizelgesi(CizelgeSatirlari satirlar, QString listeTarihi);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    static QString DuzenAdi() { return QStringLiteral("AR_KoordinatorOgretmenGorevCizelgesi"); }
    static QString DisaAktarmaAdi() { return QStringLiteral("OGRETMEN_GOREV_FORMU"); }

private:
    CizelgeSatirlari m_satirlar;
    QString m_tarih;
    int m_sira = 0;
};

// The printed district list (AR_OgretmenIsletmeSemtListesi): every row in the grid's order.
class AR_OgretmenIsletmeSemtListesi : public report::ReportHandler {
public:
    AR_OgretmenIsletmeSemtListesi(CizelgeSatirlari satirlar, QString listeTarihi);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    static QString DuzenAdi() { return QStringLiteral("AR_OgretmenIsletmeSemtListesi"); }
    static QString DisaAktarmaAdi() { return QStringLiteral("SEMTLERE_GORE_OGRETMEN_ISLETME_LISTESI"); }

private:
    CizelgeSatirlari m_satirlar;
    QString m_tarih;
    int m_sira = 0;
};

}  // namespace nuvri
