// The selected school's settings and its document headings, held in memory for every
// feature. Filled by SabitBilgileriYukle; the SGK members marked below by the insurance-day
// engine's own settings routine.
#pragma once

#include <QString>

#include <array>

namespace nuvri {

struct KurumAyarlari {
    // Deduction switches as the texts "True"/"False"; an empty text counts as False.
    QString gRaporDusumu;
    QString gIzinDusumu;
    QString gSevkDusumu;
    QString gKarantinaDusumu;
    bool gIsletmeGunleriTarihBazinda = false;
    quint8 gSgkTescilTuru = 0;  // 1: summer internship
    quint8 gCalismaAraligi = 0; // 1: the working period runs from the 15th to the 14th
    quint8 gIsletmeGunlerindeSigortaVar = 0;
    quint8 gSgkIsletmeOkul = 0;

    QString gMudurAdi;
    QString gKoordMudur;
    QString gKoordMudurCepTel;
    QString gKurumNumarasi;
    QString gIsyeriAraciNo;
    QString gKurumNumarasiTam; // registration number and intermediary number, 26 characters
    QString gVergiNo;
    QString gOkulAdres1;
    QString gOkulAdres2;
    QString gIlKodu;
    QString gIlceKodu;
    QString gIlAdi; // in capitals
    QString gIlceAdi;
    QString gIlIlceYazisi; // place line of letterheads
    QString gMakamYazisi;  // "VALİLİĞİ" or "KAYMAKAMLIĞI"
    QString gKurumTel;
    QString gMeslekKodu;
    qint16 gCsgbIsKolu = 0;
    qint16 gSgkOgrenimKodu = 0;

    // The working period of the working month, "yyyymmdd", and the day numbers of that
    // period in walking order (positions 1 to 31; element 0 is not used).
    QString gIslemDonemiBaslangic;
    QString gIslemDonemiBitis;
    std::array<quint8, 32> gGunSirasi{};

    // Filled by the insurance-day engine's settings routine, not by the loader.
    QString gDonemBaslamaTarihi;
    QString gDonemBitisTarihi;
    float gSgkMeslekOrani = 0;
    float gSgkSaglikOrani = 0;

    KurumAyarlari();
};

struct OnayBasliklari {
    QString gOnayOkulAdi;                        // the school's name on documents, as stored
    std::array<QString, 5> gBaslik;              // 1 to 4
    std::array<std::array<QString, 4>, 5> gOnay; // (block 1 to 4, line 1 to 3)
};

KurumAyarlari& kurumAyarlari();
OnayBasliklari& onayBasliklari();

} // namespace nuvri
