// The month's paid and unpaid students gathered as the engine gives them, school by school.
// Each student's rows and reasons are made as soon as its month is computed, while its texts
// are at hand, rather than every student kept and walked again once all schools are done; the
// amounts follow at the end, when every school has named its workplaces and their size classes
// (the larger personnel count) are known.
//
//     KatkiToplami toplam;
//     toplam.isletmeleriEkle(isletmeler);     // the workplaces asked for (more may follow)
//     toplam.okulaGec(okul, kucuk, buyuk);    // the school whose students follow
//     toplam.ogrenciEkle(ogrenci, donemler, donemHatasi);
//     KatkiHesapSonucu s = toplam.bitir(isletmeler, odenemeyenOkullar);
//
// The result is the one a walk over all students at the end gives: the rows of a workplace in
// the students' order, the reasons workplace by workplace and within one in the students' order.
#pragma once

#include "payroll/contribution/KatkiHesabi.h"
#include "payroll/contribution/KatkiPayi.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace nuvri {

// A student as the school's roster gives it.
struct KatkiOgrencisi {
    QString ogrNo;
    QString adi;
    QString soyadi;
    QString sinif;
    QString tc;
    QString koordinator;
    int surekliDevamsiz = 0;
};

// The last period of a student at one workplace, as the engine gave it.
struct IsletmeDonemi {
    QString isletmeAdi;
    bool hesapYapildi = false;
    int gun = 0;
    int eksikGun = 0;
    QString hataMesaji;
};

class KatkiToplami {
public:
    // The workplaces asked for so far, in their order (each call the same list, maybe longer):
    // those beyond the ones already held are added, and the periods of earlier students at
    // a workplace only now listed go to it, before any later student's.
    void isletmeleriEkle(const std::vector<KatkiIsletmesi>& isletmeler);
    // The school whose students follow, with its monthly amounts for small and large workplaces.
    // Each school comes once.
    void okulaGec(const KatkiOkulu& okul, const KatkiTutari& kucuk, const KatkiTutari& buyuk);
    // A student of that school with its last period per workplace name; without periods,
    // `donemHatasi` says why (listed once for the run, at the first workplace).
    void ogrenciEkle(const KatkiOgrencisi& ogrenci, std::vector<IsletmeDonemi> donemler,
                     const QString& donemHatasi);
    // The result over the workplaces as finally collected (the list of the last
    // isletmeleriEkle, with its merged data): each row's amounts from its school's figures at
    // the workplace's size class, the totals, and the reasons. Periods at a workplace never
    // listed are left out; with no workplace at all nothing is listed.
    KatkiHesapSonucu bitir(const std::vector<KatkiIsletmesi>& isletmeler,
                           const QStringList& odenemeyenOkullar);

private:
    // A school as its students are paid, the amounts of each number of payment days worked
    // out once for all its students that share it.
    struct Okul {
        int okulNo = 0;
        QString kurumAdi;
        KatkiTutari aylik[2]; // small, large
        std::array<std::optional<KatkiTutari>, 31> tutarlar[2];

        const KatkiTutari& tutar(bool buyuk, int gun);
    };
    // A student with periods at workplaces not listed yet.
    struct Bekleyen {
        KatkiOgrencisi ogrenci;
        std::size_t okul = 0;
        std::size_t sira = 0;
        QString adSoyad;
        std::vector<IsletmeDonemi> donemler;
    };
    struct SiraliHata {
        std::size_t isletme = 0;
        std::size_t ogrenci = 0;
        HesaplanamayanOgrenci hata;
    };

    void donemiIsle(const KatkiOgrencisi& o, std::size_t okul, std::size_t sira, QString& adSoyad,
                    std::size_t isletme, const IsletmeDonemi& d);
    void hata(const KatkiOgrencisi& o, std::size_t okul, std::size_t sira, std::size_t isletme,
              const QString& neden);

    std::vector<KatkiIsletmeSonucu> m_isletmeler;
    QHash<QString, std::size_t> m_sira;
    std::vector<Okul> m_okullar;
    std::size_t m_ogrenciSayisi = 0;
    std::vector<Bekleyen> m_bekleyenler;
    std::vector<SiraliHata> m_hatalar;
    // A student's periods at listed workplaces, in their order: its room kept between students.
    std::vector<std::pair<std::size_t, const IsletmeDonemi*>> m_donemler;
};

} // namespace nuvri
