// The workplace periods of a student's working month: earlier workplaces left during the
// month and the current workplace (or the school, when the school is the insuring party),
// built from the student's records, or read back from the stored rows of a locked month.
#pragma once

#include <QString>
#include <QVariant>

namespace nuvri {

// Builds gCalismaDonemleri of the frame for the student set in it (found by number, surname
// and first name; earlier workplaces by TC number) and the working period of the last
// SGKAyarlariniOku. When no period applies the list is empty and gHesapHataMesaji says why
// ("İşletme Girilmemiş", "Giriş Tarihi, İşlem Yapılan Dönemden Büyük", "Son Çalıştığı
// İşletmedem Ayrılmış"). A student that does not exist gives an empty list and no text.
void IsyeriDonemleriniHazirla();

// Builds gCalismaDonemleri from the stored Ogrenci_SGK rows of the frame's TC number and the
// working year and month, in entry-date order; clears gHesapHataMesaji.
void KayitliIsyeriDonemleriniOku();

// "ddmmyyyy" → "yyyymmdd"; empty text for Null and for a text whose trimmed length is not 8.
QString NoktasizTarihYilAyGun(const QVariant& tarih);

} // namespace nuvri
