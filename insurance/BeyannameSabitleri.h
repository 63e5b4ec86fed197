// The institution's fixed e-declaration data (tax office, SGK registry number, period type,
// declaration code, the taxpayer, the responsible party and the preparer), loaded from
// Kurum.mdb for the writers of the declaration files.
#pragma once

#include <QString>

#include <array>

namespace nuvri {

struct BeyannameMukellefi {
    QString TcKimlikNo;
    QString VergiSicilNo;
    QString TicaretSicilNo;
    QString Adi;
    QString Soyadi;
    QString EpostaAdresi;
    QString TelefonAlanKodu;
    QString TelefonNo;
};

// One row of the combined e-declaration's tax totals; the declaration writers fill them.
struct BeyanToplami {
    qint32 Sayi = 0;
    double BrutUcret = 0;
    double VergiMatrahi = 0;
    double GelirVergisi = 0;
    double AsgariGecimIndirimi = 0;
    double DamgaMatrahi = 0;
    double DamgaVergisi = 0;
};

struct BeyannameBilgisi {
    QString VergiDairesiKodu;
    QString SgkSicilNo;
    quint8 DonemTipi = 0;
    QString DonemTipiYazisi;      // "aylik" or "3 aylik"
    QString BeyannameKodu;        // "MUHSGK" when none is stored
    QString SubeNo;
    quint8 SonrakiAyBeyanVar = 0; // 1 = declarations follow in the next months, else 2
    quint8 VergiSorumlusuKim = 0;
    QString VergiSorumlusuYazisi; // "kendisi" or "diger"
    QString TahakkukNedeni;
    QString DataYolu;
    // 0 the responsible party, 1 the party named in the declaration, 2 the preparer.
    std::array<BeyannameMukellefi, 3> Mukellefler;
    QString EbynVersiyonNo;
    QString NaceFaaliyetKodu;
    std::array<BeyanToplami, 3> BelgeToplamlari;
};

// The program's one record.
BeyannameBilgisi& gBeyanname();

// Loads gBeyanname from the open institution database: the first row of BEYANNAME_SABIT (when
// the table is empty the constant members keep their values), then the three parties of
// BEYANNAME_MUKELLEF; entry 1 repeats the responsible party when it declares itself. The totals
// are emptied. Database errors reach the caller as db::Error.
void BeyannameSabitleriniOku();

} // namespace nuvri
