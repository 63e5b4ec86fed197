// The school's settings row (SABIT_BILGILER) as the settings window shows and stores it:
// reading the row of the selected school into the window's values, writing them back, and
// the conversions of the term dates and the SGK registration number.
#pragma once

#include "core/lib/SatirBirlestirme.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nuvri {

// The values of the settings window's controls, as texts where the control is a text box or a
// grid cell, so that what the user typed reaches the save unchanged.
struct SabitBilgilerFormu {
    QString mudurAdi;
    QString adres1;
    QString adres2;
    QString postaKodu;
    QString ilKodu;
    QString ilAdi;
    QString ilceKodu;
    QString ilceAdi;
    QString baslangic; // "dd.mm.yyyy" as shown, or empty
    QString bitis;
    QString telefon;
    QString faks;
    QString vergiNo;
    QString eposta;
    QString koordMudur;
    QString koordMudurCepTel;
    bool isletmeGunleriTarihBazinda = false;
    bool sgkTescilTuru = false;
    std::array<QString, 4> stajSuresi; // classes 9 to 12
    std::array<QString, 7> numara;     // the registration number in its seven boxes
    QString araciNo;
    QString meslekKodu;
    int csgbIsKolu = 0;     // 0: no sector, 1 to 20 the sector
    int sgkOgrenimKodu = 4; // position in the education list ("4-Lise veya dengi o.")
    int calismaAraligi = 0; // 0: calendar month, 1: from the 15th to the 14th
    bool sgkIsletmeOkul = false;
    bool raporDusumu = false;
    bool izinDusumu = false;
    bool sevkDusumu = false;
    bool karantinaDusumu = false;
    bool isletmeGunlerindeSigortaVar = false;
    QString meslekOrani; // premium-rate cells as shown
    QString saglikOrani;
};

// Widths of the seven boxes of the registration number.
inline constexpr std::array<int, 7> kKurumNumarasiParcalari{1, 4, 2, 9, 3, 2, 2};

// The education levels of the SGK list, in list order.
const std::array<QString, 8>& SgkOgrenimKodlari();

// True when SABIT_BILGILER holds any row.
bool SabitBilgilerSatiriVar();

// The row of the selected school (SB_Okul_Kodu = gOkulNo); nothing when there is none, and
// the window then keeps its controls as they are. `kayitli` receives the row as stored.
std::optional<SabitBilgilerFormu> SabitBilgilerOku(KayitliSatir* kayitli = nullptr);

// Every column the save writes from the values, SB_Okul_Kodu = gOkulNo among them.
SutunDegerleri SabitBilgilerSutunlari(const SabitBilgilerFormu& form);
// The row the save writes: the first of SABIT_BILGILER; nothing when the table is empty.
std::optional<KayitliSatir> SabitBilgilerIlkSatiri();

// Writes the values into the first row of SABIT_BILGILER (a new row when the table is empty)
// with SB_Okul_Kodu = gOkulNo. Runs inside the caller's transaction; database errors (a
// value out of a column's range) reach the caller.
void SabitBilgilerSatiriYaz(const SabitBilgilerFormu& form);
// The same with the columns given (a merged save writes only some; a new row gets them all).
void SabitBilgilerSatiriYaz(const SutunDegerleri& sutunlar);

// The settings' fields as the window labels them, their values as it shows them.
AlanEtiketleri SabitBilgilerAlanEtiketleri();

// A stored "yyyymmdd" term date as the window shows it: "dd.mm.yyyy"; the school year's
// fallback (14 September of its first year for the start, 25 January of its second year for
// the end) when the stored text is not a date; empty for an empty column.
QString DonemTarihiGosterim(const QString& kayitli, const QString& dersYili, bool baslangic);

// The box text as stored ("yyyymmdd"); empty for an empty box.
QString DonemTarihiKayit(const QString& kutu);

// A term-date box is acceptable for the save when it is empty or a valid "dd.mm.yyyy" date.
bool DonemTarihiGecerli(const QString& kutu);

// The stored registration number cut into its seven boxes, and the boxes joined as typed.
std::array<QString, 7> KurumNumarasiBol(const QString& numara);
QString KurumNumarasiBirlestir(const std::array<QString, 7>& kutular);

// Why the seven boxes cannot be saved, naming the box; empty when they can. The number is read
// back at fixed positions, so a box that is filled but shorter than its width, or empty before
// a filled one, would shift every later part: each box is either full or, with every box after
// it, empty. An empty number is allowed.
QString KurumNumarasiHatasi(const std::array<QString, 7>& kutular);

// A premium rate as the grid shows it ("2,5"; empty for Null), and a rate cell as stored:
// "." read as ",", empty as 0; nothing when the cell is not a number.
QString SgkOraniGosterim(const QVariant& kayitli);
std::optional<double> SgkOraniOku(const QString& hucre);

// The entries of the province and district pick list: "<code>.<name>" in code order; the
// districts of a province only when the province code is a number.
QStringList IlSecimListesi();
QStringList IlceSecimListesi(const QString& ilKodu);

// The whole number of a code box, or nothing when the trimmed text is not a number.
std::optional<int> KodSayisi(const QString& kutu);

} // namespace nuvri
