// ONAY_FORM8.INI in the program folder: the exam commission members with their titles, the
// workplace representative with his title and the lesson name, as last typed in the grade
// entry window's print frame. Thirteen lines, one value each, in the order of OnayAlani.
//
// Written in UTF-8 with CR LF through a temporary file renamed into place (a file that cannot
// be written leaves the old one); a file that is not valid UTF-8 (older installations) is read
// as Windows-1254.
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

// OnayBilgileriniYaz: the thirteen values trimmed. False when the file could not be written.
bool OnayBilgileriniYaz(const OnayBilgileri& degerler, const QString& yol = OnayDosyasi());

} // namespace nuvri
