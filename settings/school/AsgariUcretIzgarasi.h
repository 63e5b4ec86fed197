// The two wage grids of the settings window without their widgets: the cell texts filled from
// the month table, the cells read back into table AsgariUcret, the keys each column accepts,
// the reload of the standard figures and the rebuild of the fourteen months from a start
// month.
#pragma once

#include "core/lib/SatirBirlestirme.h"
#include "core/settings/DonemAyTablosu.h"

#include <QChar>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace nuvri {

inline constexpr int kAsgariUcretKolonSayisi = 6;   // sprAsgariUcretler
inline constexpr int kOgrenciUcretKolonSayisi = 16; // SPR_OGRENCI_UCRETLERI

// The cell texts of both grids, rows 1 to 14 and columns from 1 (index 0 is not used).
struct AsgariUcretIzgaralari {
    std::array<std::array<QString, kAsgariUcretKolonSayisi + 1>, DonemAyTablosu::kAySayisi + 1>
        ucret;
    std::array<std::array<QString, kOgrenciUcretKolonSayisi + 1>, DonemAyTablosu::kAySayisi + 1>
        katki;
};

// Column headers, from column 1.
const std::array<QString, kAsgariUcretKolonSayisi>& AsgariUcretBasliklari();
const std::array<QString, kOgrenciUcretKolonSayisi>& OgrenciUcretBasliklari();

// The cells of both grids from the month table.
AsgariUcretIzgaralari AsgariUcretIzgaralariDoldur(const DonemAyTablosu& tablo = donemAyTablosu());

// The user's message for the first amount cell that is not a number (nothing is saved then);
// empty when every cell reads.
QString AsgariUcretIzgaraHatasi(const AsgariUcretIzgaralari& izgaralar);

// Replaces every row of AsgariUcret with the fourteen rows of the grids. Runs inside the
// caller's transaction; check the cells with AsgariUcretIzgaraHatasi first.
void AsgariUcretIzgaralariYaz(const AsgariUcretIzgaralari& izgaralar);

// One month as the grids showed it: its row, the month it was (none for a row without a month)
// and its columns as shown, so that the save tells the cells this clerk changed from those
// another clerk stored since.
struct AsgariUcretAyAnligi {
    int sira = 0;
    qint32 yil = 0;
    qint16 ay = 0;
    QString ad; // "2024/Eylül", the grids' "Yılı / Ayı"
    SatirAnligi anlik;
};
using AsgariUcretAnligi = std::vector<AsgariUcretAyAnligi>;

// The snapshot of the grids just filled.
AsgariUcretAnligi AsgariUcretAnligiAl(const AsgariUcretIzgaralari& gosterilen);

// The save of the grids merged with the months stored now, read inside the save's transaction.
// A month is found again by its year and month (a row without a month by its position), so a
// rebuild another clerk made from another start month moves nothing of this clerk's into
// another month. Per cell as SatirBirlestir: a cell only another clerk changed keeps his value,
// a cell both changed to different values is a conflict. A month another clerk locked since
// is his: a change of this clerk's that would store something else in it is a conflict on the
// lock. A month gone since is not written back (this clerk's changes in it are told after the
// save); a row the grids showed without a stored row is added where no month has taken its
// position since.
struct AsgariUcretBirlesmesi {
    BirlesmeOzeti ozet;
    struct Yazim {
        std::optional<qint64> satir; // the stored row to update; none: a row to add
        int sira = 0;
        SutunDegerleri degerler;
    };
    std::vector<Yazim> yazimlar;
};
AsgariUcretBirlesmesi AsgariUcretBirlestir(const AsgariUcretIzgaralari& izgaralar,
                                           const AsgariUcretAnligi& anlik);
// Writes what the merge left to write (nothing when it had a conflict). Inside the caller's
// transaction.
void AsgariUcretBirlesmesiniYaz(const AsgariUcretBirlesmesi& birlesme);

// The grids' column labels and values as the messages show them.
AlanEtiketleri AsgariUcretAlanEtiketleri();

// What a grid does with a typed character.
enum class TusKarari { Kabul, Sessiz, Bip };
inline constexpr QChar kGeriSilTusu = QChar(8);
inline constexpr QChar kEnterTusu = QChar(13);
TusKarari AsgariUcretTusKarari(int kolon, QChar tus);
TusKarari OgrenciUcretTusKarari(int kolon, QChar tus);
// The premium-rate and internship-days grids: digits and Backspace only.
TusKarari SayiIzgarasiTusKarari(QChar tus);

// Writes the standard gross wages (indeks 0) or the standard net wages, payments and
// contributions (indeks 1) into AsgariUcret and reloads the settings. Needs the write right;
// false (after telling the user) when nothing was written.
bool AsgariUcretStandartYukle(int indeks);

// The start months the rebuild accepts: the fourteen months from any of them cover the
// school year from September to June.
inline constexpr int kEnKucukBaslangicAyi = 7;
inline constexpr int kEnBuyukBaslangicAyi = 9;
QString BaslangicAyiUyarisi();
QString YenidenOlusturmaSorusu(const QString& dersYili, int ay);

enum class YenidenOlusturmaSonucu { Yapildi, YetkiYok, AyGecersiz, Vazgecildi, Hata };

// The rebuild from the start month typed in TXT_BASLAMA_AYI (its leading digits): asks first,
// then rebuilds the fourteen months with the standard gross wages, net wages and state
// contributions (years without built-in figures get zeros) and reloads the settings.
YenidenOlusturmaSonucu AsgariUcretBaslangicAyinaGoreDuzenle(const QString& baslamaAyi);

} // namespace nuvri
