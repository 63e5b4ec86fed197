// The workplace card: one workplace's data loaded for printing, read by forms, letters and
// lists right after IsletmeBilgileriYukle fills it.
#pragma once

#include <QString>

namespace nuvri::db {
class Recordset;
}

namespace nuvri {

struct IsletmeKarti {
    QString gIsletmeAdi;
    QString gIsletmeTipi = QStringLiteral("0"); // "0" private, "1" public
    QString gIsletmeUretimAlani;
    QString gIsletmeFax;
    QString gIsletmeTelefon;
    QString gIsletmeCepTel;
    QString gIsletmeEMail;
    QString gIsverenVekili;
    QString gIsverenUnvan;
    QString gEgitimSorumlusu;
    QString gIsletmePersonelSayisi;
    quint8 gIsletmeKatkiPayiIstemiyor = 0;
    QString gIsletmeHesapSahibi;
    quint8 gIsletmeHesapSecimi = 0;
    QString gIsletmeHesapTcKimlikNo;
    QString gEgitimSorumlusuDogumTarihi;
    QString gIsletmeSemt;
    QString gIsletmeAdresi;
    QString gIsletmeVergiNo;
    QString gIsletmeSgkSicilNo;
    QString gIsletmeTcKimlikNo;
    QString gIsletmeIbanNo;
    qint32 gBankaId = 0;
    QString gBankaAdi;
    QString gBankaSubesi;
    QString gBankaAdiSubesi;
    QString gIsletmeOgrenciSayisi;
    QString gIsletmeKizOgrenciSayisi;
    QString gIsletmeErkekOgrenciSayisi;
};

// The program's workplace card.
IsletmeKarti& isletmeKarti();

// Fills every member of the card for the workplace of that name (compared with K_Adi and with
// the students' workplace column as a bound parameter). A name no workplace has leaves the
// members empty but still counts the students that carry it. Database errors reach the caller.
void IsletmeBilgileriYukle(const QString& isletmeAdi);

// The card of the isletme_Bilgisi row the recordset stands on, from that row alone: the bank
// and the student counts, which other tables give, stay empty. Lists of many workplaces read
// their cards so in one pass.
IsletmeKarti IsletmeKartiOku(const db::Recordset& rs);

} // namespace nuvri
