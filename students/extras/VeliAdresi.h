// "Adresi, Öğrenci Adresinden Getir": the parent's contact address made from the student's.
#pragma once

#include <QString>

#include <utility>

namespace nuvri {

struct OgrenciAdresKutulari {
    QString adres1, adres2; // wogrenci_adresi1, wogrenci_adresi2
    QString cadde, bulvar, sokak, disKapi,
        icKapi;                             // txtCadde, txtBulvar, txtSokak, txtDisKapi, txticKapi
    QString semt, koy, postaKodu, ilce, il; // CMB_SEMT, txtKoy, txtPostaKodu, Cmbilce, Cmbil
};

// The two parent address lines. A summary address (second line, a blank, first line) of 6 or
// more characters is copied crosswise: the student's second line into the parent's first, his
// first into the parent's second. Otherwise the detailed fields are joined with their labels
// and split into 40 characters and the rest.
std::pair<QString, QString> VeliAdresiOlustur(const OgrenciAdresKutulari& k);

} // namespace nuvri
