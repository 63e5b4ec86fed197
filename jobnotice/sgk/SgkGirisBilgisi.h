// The SGK login of the run and the saved login of Kurum.mdb (table BYN_SBT, row 1).
//
// The four saved values are sealed with the user's key, as the mail password is: the table
// never holds a login value in the clear. A value this user cannot open (another user's key, a
// damaged or an unsealed value) leaves its box empty. The security key is never saved.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <array>

namespace nuvri {

struct SgkGirisBilgisi {
    QString gSgkKullaniciAdi1;   // "j_username"
    QString gSgkKullaniciAdi2;   // "isyeri_kod"
    QString gSgkSistemSifresi;   // "j_password"
    QString gSgkIsyeriSifresi;   // "isyeri_sifre"
    QString gSgkGuvenlikAnahtari; // "isyeri_guvenlik"; never stored
    bool gSgkGirisTamam = false;

    void MetinleriBosalt();
};

// The record every SGK window of the run reads.
SgkGirisBilgisi& sgkGiris();

// Fills SGK's login page in the bound browser with the record's five values (the registration
// site and e-Bildirge name them alike) and clicks its login button.
void SgkGirisFormunuDoldur();

struct KayitliGiris {
    // User name 1, user name 2, system password, workplace password.
    std::array<QString, 4> degerler;
    bool hatirla = false;
    bool satirVar = false;
};

// Row 1 of BYN_SBT, each value opened with this user's key.
KayitliGiris KayitliGirisOku(db::Database& kurum);

// Row 1 of BYN_SBT after TAMAM: with the tick on, the four values are sealed and replace the
// saved ones; the tick is always written. One transaction: a failure (a value that cannot be
// sealed, a refused write) leaves the row as it was and throws db::Error with a Turkish text.
void KayitliGirisSakla(db::Database& kurum, const std::array<QString, 4>& degerler, bool hatirla);

// Deletes every saved login.
void KayitliGirisleriSil(db::Database& kurum);

} // namespace nuvri
