// Small code tables of the e-Okul client: the vocational areas' two-letter codes, class
// levels, languages and nationalities as e-Okul names them and as its option lists number
// them, and the date layouts of e-Okul pages.
#pragma once

#include <QString>

namespace nuvri::eokul {

// The two-letter code of a vocational area's full name (compared whole, in Turkish upper
// case); "" when the name is not in the table.
QString EOkulAlanKodu(const QString& alanAdi);
// The high-school area name a text points to ("MAT", "FEN", "SOS", "DİL"/"YABANCI", "SPOR").
QString EOkulLiseAlanAdi(const QString& metin);

// The three option lists: a negative index gives the comma list of names (the first one
// empty), 0 up to the last entry the e-Okul option value at that place, beyond it "".
QString EOkulSinifSeviyeListesi(int sira);
QString EOkulYabanciDilListesi(int sira);
QString EOkulUyrukListesi(int sira);

// The class name of a level code: "LH" Hazırlık, "I5".."I8" 5th to 8th, "L1".."L3" 9th to 11th;
// any other code "".
QString EOkulSinifSeviyeAdi(const QString& seviye);
// The list's own spelling of a language; anything else "İngilizce".
QString EOkulYabanciDilAdi(const QString& metin);
// The list's own spelling of a nationality; anything else "T.C.".
QString EOkulUyrukAdi(const QString& metin);

// "07.03.2024" → "2024/03/07".
QString TarihEgikYilAyGun(const QString& tarih);
// "2024/03/07" → "07/03/2024".
QString TarihEgikGunAyYil(const QString& tarih);

}  // namespace nuvri::eokul
