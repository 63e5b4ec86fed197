// The student certificate ("ÖĞRENCİ BELGESİ"): one page per ticked row of the certificate
// window's student grid, with the student's photo. Hidden rows print when they are ticked.
#pragma once

#include "core/documents/IzgaraBelgesi.h"

#include <QString>

namespace nuvri {

// The columns of the certificate window's student grid.
namespace belge_sutunu {
constexpr int Isaret = 1;
constexpr int AdSoyad = 2;
constexpr int Tc = 3;
constexpr int BabaAdi = 4;
constexpr int AnaAdi = 5;
constexpr int DogumYeri = 6;
constexpr int DogumTarihi = 7;
constexpr int Alan = 8;
constexpr int Dal = 9;
constexpr int Sinif = 10;
constexpr int Numara = 11;
constexpr int BelgeTarihi = 12;
constexpr int Foto = 13;
} // namespace belge_sutunu

// The text the search compares: trimmed, "İ" to "i" and "I" to "ı", then lower case.
QString OgrenciAramaMetni(const QString& metin);

// "<province> Valiliği" from the settings row of the school; " Valiliği" alone when the row
// or the province is missing, empty when the settings cannot be read.
QString ValilikMetni();

class Ar_OgrenciBelgesi : public IzgaraBelgeIsleyicisi {
public:
    explicit Ar_OgrenciBelgesi(const grid::SpreadGrid& ogrenciler);

    static QString raporAdi() { return QStringLiteral("Ar_OgrenciBelgesi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("Öğrenci Belgesi"); }

    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;
};

} // namespace nuvri
