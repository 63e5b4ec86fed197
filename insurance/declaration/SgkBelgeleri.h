// What the monthly declaration desk hands to its files and printouts: the six SGK document
// types of the type grid, the totals of each type in the working month (gSgkBelgeler), and the
// 33 columns of a student grid row, which the file writers and the printed documents read by
// number. Element 0 of the totals is all types together (tab "Tümü"), elements 1 to 6 are the
// rows of the type grid in their fixed order.
#pragma once

#include "core/lib/DosyaDenetimi.h"

#include <QString>
#include <QStringList>

#include <array>

namespace nuvri {

// One row of the document-type grid as the window opens it.
struct BelgeTuruTanimi {
    QString kod;       // "07", "42", ...
    QString ad;        // "Çırak Bakmakla Yükümlü", ...
    QString kanunNo;   // default "00000"
};

// Rows 1 to 6 of the type grid (index 0 is row 1): 07, 42, 49, 50, 22, 43.
const std::array<BelgeTuruTanimi, 6>& BelgeTurleri();
// Whether the type belongs to summer-internship schools ("22", "43").
bool YazStajiBelgesiMi(const QString& belgeTuru);
// Whether the type takes the classes of branch 7 ("07", "42").
bool CirakBelgesiMi(const QString& belgeTuru);
// Whether the students of the type are dependants (check_ktr '1': 07, 49, 22) or not ('0').
bool BakmaklaYukumluBelgesiMi(const QString& belgeTuru);

// The totals of one document type in the working month.
struct BelgeToplami {
    long SigortaliOgrenciSayisi = 0; // students with at least one computed row
    long SgkGunToplami = 0;
    long IseGirenSayisi = 0;         // rows whose job entry lies in the working period
    long IstenCikanSayisi = 0;       // rows whose job exit lies in the working period
    long IzinliOgrenciSayisi = 0;    // insured students with leave or quarantine days
    double UcretsizIzinPekToplami = 0;
    long IzinGunToplami = 0;         // leave plus quarantine days
    double KisaVadeliMatrahi = 0;    // earnings minus unpaid-leave earnings
    double PekToplami = 0;           // earnings subject to premium
    double KisaVadeliPrimToplami = 0;
    double SaglikPrimToplami = 0;
    long ToplamOgrenciSayisi = 0;    // students considered (see the month run)

    // Adds every member of the other.
    void ekle(const BelgeToplami& diger);
    bool operator==(const BelgeToplami&) const = default;
};

struct SgkBelgeToplamlari {
    static constexpr int kBelgeTuruSayisi = 6;
    std::array<BelgeToplami, kBelgeTuruSayisi + 1> BelgeToplamlari{};
    quint8 BelgeTuruSayisi = kBelgeTuruSayisi;
    quint8 SeciliBelgeSirasi = 0;  // 1..6: the type in work, its grid row and its tab
    QString SeciliBelgeTuru;       // its two-digit code
    QString SeciliKanunNo;         // its law number

    // Every total back to 0 (SekmeleriTemizle); the selected type stays.
    void sifirla();
};

// The program's one record of the declaration month.
SgkBelgeToplamlari& sgkBelgeler();

// The columns of a student grid row (SprOgrenci 0..6, SPR_LISTE, sprEksikGun).
namespace beyanname::kolon {
enum : int {
    OgrenciNo = 1, TcKimlikNo, Adi, Soyadi, Yas, IseGiris, IstenCikis, KurumKodu, Isaret, Bos,
    Karantina, Izin, Devamsizlik, Rapor, EksikGun, SgkGun, GunlukUcret, PrimeEsasKazanc,
    KisaVadeli, GenelSaglik, ToplamPrim, UcretsizIzin, EksikGunNedeni, IstenCikisNedeni,
    IstirahatCalismadi, IsYeri, IlkSoyadi, KurumSgkNo, IseGirisTam, SgkNo, BelgeTuru, KanunNo,
    MeslekKodu,
    Sayi = MeslekKodu
};
const QStringList& Basliklar(); // the headings of columns 1 to 33
}

namespace beyanname {
// A cell of a student grid row by its column number (column 1 at index 0), where it stands in
// the row; empty past the row's end.
inline const QString& hucre(const QStringList& satir, int kolonNo)
{
    return SatirHucresi(satir, kolonNo);
}
// Whether the clerk marked the row for the declaration.
inline bool isaretli(const QStringList& satir)
{
    return QStringView(hucre(satir, kolon::Isaret)).trimmed() == u"1";
}
// A number with at least two digits ("05").
inline QString ikiHane(int sayi)
{
    return QStringLiteral("%1").arg(sayi, 2, 10, QLatin1Char('0'));
}
} // namespace beyanname

// The columns of the grid of students that could not be computed (SpHata).
namespace hesaplanamayan::kolon {
enum : int { OgrenciNo = 1, Adi, Soyadi, Sinif, Aciklama, IstenCikis, SgkBitis, Sec, Sayi = Sec };
const QStringList& Basliklar();
}

// The reason drop-down of column 25.
const QStringList& IstirahatSecenekleri(); // "", "E-Evet", "H-Hayır"

} // namespace nuvri
