// The open-high-school site's student pages: where they are (two host settings, always https)
// and how one student's values reach OgrenciBilgisi.
//
// Nuvri.ini [Uretici] MaolGirisSunucusu is the ministry's single-sign-on host and
// [Uretici] MaolSunucusu the open-high-school site's host (a host name, with a port when
// needed; "https://" in front is accepted, any other scheme is not).
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace nuvri::aciklise {

// The labels of the student's address page.
struct MaolAdresEtiketleri {
    QString il, ilce, semt, postaKodu, ePosta, telefon, gsm, adres;
};

// The labels of the student's identity page.
struct MaolKimlikEtiketleri {
    QString babaAdi, anaAdi, dogumYeri, dogumTarihi, cinsiyet;
};

inline QString MaolGirisSunucusuAyari() { return QStringLiteral("MaolGirisSunucusu"); }
inline QString MaolSunucusuAyari() { return QStringLiteral("MaolSunucusu"); }

// A host setting's value as a host ("" when unset or not an https host).
QString MaolSunucuAdi(const QString& ayar);
QString MaolGirisSunucusu();
QString MaolSunucusu();

// "https://<sunucu><yol>"; "" without a host.
QString MaolAdresi(const QString& sunucu, const QString& yol);
// The start page: the single-sign-on page "/ssologinBIDB.aspx" with id=3 and url = the
// institution login "/kurum_giris.aspx" of the open-high-school site; "" without both hosts.
QString MaolBaslangicAdresi(const QString& girisSunucusu, const QString& maolSunucusu);

// Writes the two pages' values into the first student whose Ogr_Mernis is `tcKimlikNo`, in one
// transaction: the address in two lines of 40, neighbourhood and e-mail cut to 50, the
// neighbourhood added to Semtler when new, the parents' names, birth place, the birth date
// (both columns, only from a dd.mm.yyyy label) and the gender (left as it is for an empty label).
// False when no student has the number. Throws db::Error (nothing written) when a value
// cannot be stored.
bool MaolOgrenciYaz(db::Database& db, const QString& tcKimlikNo, const MaolAdresEtiketleri& adres,
                    const MaolKimlikEtiketleri& kimlik);

}  // namespace nuvri::aciklise
