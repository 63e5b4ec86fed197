// One student's record as the record window shows it: the screen's values, how a stored row
// becomes a screen, finding a student by number, by name or by stepping through the numbers,
// and the checks the window makes when it opens. Loading only reads: nothing here writes.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace nuvri {

// A stored row of OgrenciBilgisi by column name in lower case.
using OgrenciKayitSatiri = QHash<QString, QVariant>;

// The record window's values.
struct OgrenciEkrani {
    QString numara;                           // wogrenci_numarasi
    QHash<QString, QString> kutular;          // the boxes of OgrenciMetinAlanlari, by control
    QString dogumTarihi;                      // wogrenci_dogum_tarihi
    QString nufusDogumTarihi;                 // wogrenci_nufus_dogum_tarihi
    std::array<QString, 3> ssk;               // ssk1, ssk2, ssk3
    QString isletmeSaatleri;                  // TXT_ISLETME_SAATLERI
    QString dusunceler;                       // W_Ogr_Dusunceler
    QString sinif, alan, dal, altDal;         // CMB_sinifi, CMB_ALANI, CMB_DALI, gelisim_no
    QString koordinator;                      // CMB_KOORDINATOR_OGRETMEN
    QString ogretmenAdi, ogretmenSoyadi;      // CMB_OGRETMEN_ADI, CMB_OGRETMEN_SOYADI
    QString isletme;                          // Combo3
    QString isletmeAdresi, egitimSorumlusu;   // isyeri_adresi1, Txt_Egitim_Sorumlusu
    QString isletmeGunu;                      // the entry of cmb_isletmegunleri
    QString ayrilisNedeni;                    // cmb_ayrilisnedeni
    QString semt, il, ilce;                   // CMB_SEMT, Cmbil, Cmbilce
    // List positions; -1 when no entry is selected.
    int cinsiyet = -1, medeniHal = -1, kanGrubu = -1, uyruk = -1, din = -1;
    bool cirak = true;                        // Check_cirak
    bool kiz = false;                         // wcinsiyet_kiz (else "Erkek")
    bool ilkDefa = false;                     // opilk (else "Tekrar")
    bool surekliDevamsiz = false, isGuvenligi = false, ozurlu = false;
    bool sigortaYatmayacak = false;           // Chk_Sigorta
    QStringList atananKoordinatorler;         // the rows of spKoord
    QList<std::array<QString, 3>> oncekiIsyerleri;  // SPR_ONCEKI_ISYERI columns 1 to 3

    QString kutu(const QString& kontrol) const { return kutular.value(kontrol); }
};

// How a student was found: by number the whole record shows; by first name and surname
// a shorter set of columns, and the coordinator as stored in the student row.
enum class YuklemeTuru { Numara, AdSoyad };

// A stored student made ready for the screen. `yuklenen` names the controls (and the
// pseudo-controls below) the load sets; every other control keeps what it shows.
struct OgrenciGorunumu {
    OgrenciEkrani ekran;
    YuklemeTuru tur = YuklemeTuru::Numara;
    QSet<QString> yuklenen;
    int ilKodu = 0;               // the province's list position (0: the empty entry)
    bool isletmeKayitli = false;  // the workplace has a row: its address and officer are shown locked
    bool birdenFazlaKoordinator = false;

    bool yuklendi(const QString& kontrol) const { return yuklenen.contains(kontrol); }
};


// The first row whose trimmed number equals the trimmed `numara` and, when both names are
// given, whose trimmed first name and surname equal them. Values are bound as parameters.
std::optional<OgrenciKayitSatiri> OgrenciSatiriOku(const QString& numara, const QString& adi = QString(),
                                              const QString& soyadi = QString());
// The row of a student named exactly so (trimmed), the first in first name, surname and
// number order (goster).
std::optional<OgrenciKayitSatiri> OgrenciAdlaBul(const QString& adi, const QString& soyadi);

// The screen for a stored row: every rule of showing a column, the birth-date, workplace,
// guardian and coordinator rules. `girdiler` are the workplace-day entries of the window.
OgrenciGorunumu OgrenciGorunumuHazirla(const OgrenciKayitSatiri& satir, YuklemeTuru tur, const QStringList& girdiler);

// The S.S.K. boxes of a number that has no row: the school's province and district codes
// ("00" form each) and the first four characters of the school year.
std::array<QString, 3> VarsayilanSskParcalari();

// When the guardian's first-name box is empty: the father's name, surname and mobile phone
// become the guardian's, else the mother's when hers is there. True when something was copied.
bool VeliyiTamamla(QHash<QString, QString>& kutular);
// "Anneyi Veliye Aktar" / "Babayı Veliye Aktar".
void VeliyeAktar(QHash<QString, QString>& kutular, bool anne);

// The extra coordinator teachers of a student (TblAtananKoord, trimmed OgrNo), as stored.
QStringList AtananKoordinatorleriOku(const QString& numara);

// Stepping through students by the numeric value of their numbers (ilk, son, sonraki,
// onceki): the trimmed number of the first row in that order, nothing when there is none.
// Rows with the same value as the shown number are passed over.
enum class OgrenciGezinti { Ilk, Son, Sonraki, Onceki };
std::optional<QString> OgrenciGez(OgrenciGezinti yon, const QString& mevcutNumara = QString());

// Repeated numbers: each cleaned number (control characters dropped, trimmed, upper case,
// compared exactly) that more than one row has, with its count, in number order.
QList<QPair<QString, int>> CiftNumaralar();
// Warns about them ("Çift Numara Tespiti"); nothing when there are none.
void CiftNumaraKontrol();

// Opens the databases of the context when the year database is not open: a window of another
// part of the program may have closed them. Open databases (and a running transaction) stay.
void VeritabaniAcikTut();

// SELECT COUNT(Ogr_Numarasi) of OgrenciBilgisi.
int KayitliOgrenciSayisi();

}  // namespace nuvri
