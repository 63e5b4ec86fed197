// The public-finance payment order of the month's contributions ("ÖDEME EMRİ BELGESİ", or headed
// "MUHASEBE İŞLEM FİŞİ"): its fixed data kept between runs, its accounting lines and the amount
// the ticked workplaces are to be paid.
//
// Kept in the data root: ODEME_EMRI_KATKI_PAYI.INI (twenty lines, one value each, CR LF; written
// in UTF-8, read as Windows-1254 when it is not valid UTF-8, as older installations left it) and
// ODEME_EMRI_KATKI_PAYI.SS3 (the accounting lines in the grid's own file format, never with
// amounts).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// The settings file's lines in their order; each names the box it fills.
enum class OdemeEmriAlani {
    BagliOlduguKurum,  // 1 TXT_BAGLI_OLDUGU_KURUM
    MuhasebeBirimAdi,  // 2 TXT_MUHASEBE_BIRIM_ADI
    MuhasebeBirimKodu, // 3 TXT_MUHASEBE_BIRIM_KODU
    AdiSoyadi,         // 4 TXT_ADI_SOYADI
    TcKimlikNo,        // 5 TXT_TC_KIMLIK_NO
    BankaSubeAdi,      // 6 TXT_BANKA_SUBE_ADI
    BankaHesapNo,      // 7 TXT_BANKA_HESAP_NO
    VergiDairesi,      // 8 TXT_VERGI_DAIRESI
    KurumKodu0,        // 9 TXT_KURUM_KODU(0)
    Ek0,               // 10 TXT_EKLER(0)
    Onay0,             // 11 TXT_ONAY(0)
    KurumKodu1,        // 12 TXT_KURUM_KODU(1)
    Ek1,               // 13 TXT_EKLER(1)
    Onay1,             // 14 TXT_ONAY(1)
    Ek2,               // 15 TXT_EKLER(2)
    Onay2,             // 16 TXT_ONAY(2)
    Onay3,             // 17 TXT_ONAY(3)
    Onay4,             // 18 TXT_ONAY(4)
    Onay5,             // 19 TXT_ONAY(5)
    BirimKodu,         // 20 TXT_BIRIM_KODU
};
inline constexpr int kOdemeEmriAlanSayisi = 20;

// The order's accounting-line grid: 8 lines of 17 columns (14 code parts, debit, credit, name).
inline constexpr int kOdemeEmriSatirSayisi = 8;
inline constexpr int kOdemeEmriKolonSayisi = 17;
inline constexpr int kBorcKolonu = 15;
inline constexpr int kAlacakKolonu = 16;

QString OdemeEmriAyarDosyasi(); // <data root>/ODEME_EMRI_KATKI_PAYI.INI
QString OdemeEmriSatirDosyasi(); // <data root>/ODEME_EMRI_KATKI_PAYI.SS3

// The settings file's values in its order, as many as it has lines (at most 20); nothing when
// the file is missing or cannot be read.
QStringList OdemeEmriAyarlariniOku();
// The accounting unit's name as last saved (the second line); empty without the file.
QString MuhasebeBirimAdi();
// Writes the twenty values, each trimmed, one a line, CR LF, through a temporary file. False with
// the reason in `hata` when it could not be written; an older file stays then.
bool OdemeEmriAyarlariniYaz(const QStringList& degerler, QString* hata = nullptr);

// The accounting grid's headings and the two lines as designed.
QStringList OdemeEmriBasliklari();
QList<QStringList> OdemeEmriVarsayilanSatirlari();

// The order's amount (OdemeEmriTutari): the amounts to pay of the workplace-grid rows ticked "1"
// whose amount is above 0.
double OdemeEmriTutari(const QList<QStringList>& isletmeSatirlari);

// Lines with the order's amount filled (OdemeEmriTutariniDoldur): debit and credit emptied on
// every line; with workplace rows, the amount as debit of line 1 and credit of line 2.
void OdemeEmriTutariniDoldur(QList<QStringList>& satirlar, bool isletmeVar, double tutar);

// Everything the printed order shows.
struct OdemeEmriBelgesi {
    QStringList alanlar;          // the twenty settings values, in the file's order
    bool islemFisi = false;       // headed "MUHASEBE İŞLEM FİŞİ"
    QString okulAdi;              // the school name for reports
    int butceYili = 0;            // the calendar year of the working month
    QString tarih;                // the list date, "dd.MM.yyyy"
    QList<QStringList> satirlar;  // the accounting lines as typed (8 × 17)

    QString alan(OdemeEmriAlani a) const { return alanlar.value(static_cast<int>(a)).trimmed(); }
};

// The sums of the debit and of the credit column over all lines.
struct OdemeEmriToplamlari {
    double borc = 0;
    double alacak = 0;
};
OdemeEmriToplamlari OdemeEmriToplami(const QList<QStringList>& satirlar);

} // namespace nuvri
