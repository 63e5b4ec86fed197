// The e-declaration header data of the institution (Kurum.mdb): the administrative data of
// BEYANNAME_SABIT (one row) and the three parties of BEYANNAME_MUKELLEF (TURU 0 the taxpayer,
// 1 the submitting tax-responsible person, 2 the preparer), as the header-data window edits
// them. A save replaces both tables in one transaction, after every value was checked against
// its column's length, so a refused or failed save keeps the previous rows.
#pragma once

#include <QString>

#include <array>

namespace nuvri {

struct BeyannameTarafi {
    QString tcKimlikNo;      // 11
    QString vergiSicilNo;    // 10
    QString ticaretSicilNo;  // 20
    QString soyadi;          // 30
    QString adi;             // 30
    QString telefonAlanKodu; // 3
    QString telefon;         // 7
    QString epostaAdresi;    // 60
};

struct BeyannameBilgileriKaydi {
    QString vergiDairesiKodu; // 6, required
    int donemTipi = 0;        // 0 "Aylık", 1 "3 Aylık"
    QString beyannameKodu;    // 10
    QString subeNo;           // 5
    bool sonrakiAyBeyanVar = false;
    int vergiSorumlusuKim = 0; // 0 "Vergi Sorumlusu", 1 "Diğer"
    QString tahakkukNedeni;    // 1
    QString dataYolu;          // 150
    QString ebynVersiyonNo;    // 5
    QString naceFaaliyetKodu;  // 6
    std::array<BeyannameTarafi, 3> taraflar;
};

// The stored rows as the window shows them: texts trimmed (Null as empty), Null numbers as 0,
// an empty declaration code shown as "MUHSGK"; a missing party stays empty. Throws db::Error.
BeyannameBilgileriKaydi BeyannameBilgileriniOku();

// Why the form cannot be saved, naming the box; empty text when it can. The tax office code is
// required; every value (trimmed) must fit its column.
QString BeyannameBilgileriKontrol(const BeyannameBilgileriKaydi& kayit);

// Replaces both tables with the form (values trimmed, SGK_SICIL_NO empty, the three parties
// whatever they hold), in one transaction of the institution database. Call after the check
// passed. Throws db::Error, the tables then as they were.
void BeyannameBilgileriniKaydet(const BeyannameBilgileriKaydi& kayit);

} // namespace nuvri
