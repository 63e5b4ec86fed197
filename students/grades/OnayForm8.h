// ONAY_FORM8.INI in the program folder: the exam commission members with their titles, the
// workplace representative with his title and the lesson name, as last typed in the grade
// entry window's print frame. Thirteen lines, one value each, in the order of OnayAlani.
//
// Written in Windows-1254, the code page of the Turkish systems the file has always been kept
// in, with CR LF, through a temporary file renamed into place (a file that cannot be written
// leaves the old one). Read as UTF-8 when it is valid UTF-8 (the files this program wrote for a
// while), else as Windows-1254.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace nuvri {

enum OnayAlani {
    Uye1, Uye1Gorev, Uye2, Uye2Gorev, Uye3, Uye3Gorev, Uye4, Uye4Gorev, Uye5, Uye5Gorev,
    IsyeriTemsilcisi, IsyeriTemsilcisiGorev, DersAdi, OnayAlanSayisi
};

using OnayBilgileri = std::array<QString, OnayAlanSayisi>;

// The text boxes' names in file order (uye1, uye1_gorev, ..., TXT_DERS_ADI).
const std::array<const char*, OnayAlanSayisi>& OnayKutuAdlari();

// <program folder>/ONAY_FORM8.INI
QString OnayDosyasi();

// OnayBilgileriniOku: the lines trimmed; missing lines (a file of twelve lines) read empty.
// Nothing when there is no file or it cannot be read.
std::optional<OnayBilgileri> OnayBilgileriniOku(const QString& yol = OnayDosyasi());

struct OnayYazimSonucu {
    bool yazildi = false;
    // The first box whose text holds a character Windows-1254 has no place for; nothing is
    // then written.
    std::optional<OnayAlani> yazilamayanAlan;
};

// OnayBilgileriniYaz: the thirteen values trimmed.
OnayYazimSonucu OnayBilgileriniYaz(const OnayBilgileri& degerler,
                                   const QString& yol = OnayDosyasi());

} // namespace nuvri
