// The layouts of the official workplace forms, each reading the grids and boxes of its window:
// the Form 2 notification of the quotas, the Form 1 protocol page per workplace, the Form 1A
// request letter, the Form 3 department-board minutes, the Form 4 letters to the workplaces and
// the intern request form.
#pragma once

#include "core/documents/BelgeSorgulari.h"
#include "platform/report/ReportHandler.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// The Form 2 date as printed: today for an empty box, the date as dd.mm.yyyy for one typed in
// any form TarihDuzenle takes; nothing for a text that is not a date.
std::optional<QString> BildirimTarihi(const QString& kutu);

// One detail per row of the entry grid (workplace, the fourteen fields and the row total); the
// headings from the grid's header row, the totals under the last workplace.
class act_Isl_MeslekAlanlariniBildirmeFormu : public report::ReportHandler {
public:
    struct Kutular {
        QString sayi;
        QString tarih; // as printed (BildirimTarihi)
        QString donem;
    };
    act_Isl_MeslekAlanlariniBildirmeFormu(const grid::SpreadGrid& giris,
                                          const grid::SpreadGrid& toplam, Kutular kutular)
        : m_giris(giris), m_toplam(toplam), m_kutular(std::move(kutular))
    {
    }
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    const grid::SpreadGrid& m_giris;
    const grid::SpreadGrid& m_toplam;
    Kutular m_kutular;
    int m_satir = 0;
};

// The columns of the protocol's print grid (sprBilgi).
namespace protokol_sutunu {
inline constexpr int IsletmeAdi = 1;
inline constexpr int SicilNo = 2;
inline constexpr int PersonelSayisi = 3;
inline constexpr int Adres1 = 4;
inline constexpr int Adres2 = 5;
inline constexpr int IsverenVekili = 6;
inline constexpr int HizmetAlani = 7;
inline constexpr int IsyeriSinifi = 8;
inline constexpr int TehlikeDerecesi = 9;
inline constexpr int Onay1 = 10; // to Onay1 + 4
inline constexpr int Son = 14;
} // namespace protokol_sutunu

inline constexpr int kProtokolKontenjanSatiri = 8;

// One protocol page per row of the print grid, with the workplace's stored quotas that are not
// 0 (the first eight by field name), each beside the school's name.
class Act_MeslekAlaniTespitPrtokolu : public report::ReportHandler {
public:
    Act_MeslekAlaniTespitPrtokolu(const grid::SpreadGrid& bilgi, QString okulAdi)
        : m_bilgi(bilgi), m_okulAdi(std::move(okulAdi))
    {
    }
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    const grid::SpreadGrid& m_bilgi;
    QString m_okulAdi;
    int m_satir = 0;
};

inline constexpr int kForm1AAlanSiniri = 10;

// The request letter of every ticked workplace (column 2 the name, 3 the staff, 4 the address,
// 5 the field of work, 6 the telephone), or one blank form; the chosen fields and counts on
// every page, at most ten.
class Act_Form1A : public report::ReportHandler {
public:
    struct Kutular {
        bool bosListe = false;
        QString ogretimYili;
        QString listeTarihi;
        QString madde;
    };
    Act_Form1A(const grid::SpreadGrid& isletmeler, const grid::SpreadGrid& alanlar, Kutular kutular)
        : m_isletmeler(isletmeler), m_alanlar(alanlar), m_kutular(std::move(kutular))
    {
    }
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    void alanlariYaz(report::Report& rapor) const;

    const grid::SpreadGrid& m_isletmeler;
    const grid::SpreadGrid& m_alanlar;
    Kutular m_kutular;
    int m_sonraki = 1;
    bool m_bosBasildi = false;
};

// The print copy of the department-board minutes keeps the student grid's columns 2 to 8.
namespace zumre_sutunu {
inline constexpr int Numara = 2;
inline constexpr int Adi = 3;
inline constexpr int Soyadi = 4;
inline constexpr int Sinif = 5;
inline constexpr int AlanDal = 7;
inline constexpr int Isletme = 8;
} // namespace zumre_sutunu

inline constexpr int kZumreSayfaSatiri = 15;

// The minutes: every row of the print copy numbered, fifteen a page, the last page filled up
// with empty rows. A row whose student is no longer there keeps its number and workplace and
// prints empty student fields.
class Act_Zumre_Tutanagi : public report::ReportHandler {
public:
    struct Kutular {
        QString tarih;
        QString koordinatorMudurYardimcisi;
        QString alanSefi;
        std::array<QString, 3> ogretmenler;
        QString bolum; // the one ticked field/branch, else empty
    };
    Act_Zumre_Tutanagi(const grid::SpreadGrid& liste, Kutular kutular)
        : m_liste(liste), m_kutular(std::move(kutular))
    {
    }
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    QVariant groupKey(report::Report& rapor, const report::Group& grup) override;

private:
    const grid::SpreadGrid& m_liste;
    Kutular m_kutular;
    int m_sonraki = 1;
    int m_detay = 0;
    CalismaOgrencileri m_ogrenciler;
};

// The students' grid of the Form 4 letters.
namespace gonderilen_sutunu {
inline constexpr int Numara = 1;
inline constexpr int Adi = 2;
inline constexpr int Soyadi = 3;
inline constexpr int Isletme = 4;
inline constexpr int Koordinator = 5;
inline constexpr int IsletmeOgretmen = 6;
} // namespace gonderilen_sutunu

// One letter per workplace (or per workplace and coordinator teacher), its students numbered
// from 1; a row whose student is no longer there is left out. The students and the workplaces'
// addresses are read once, when the report starts.
class Act_OgrListesi_IsletmeBaz : public report::ReportHandler {
public:
    struct Kutular {
        bool ogretmen = false;
        std::array<QString, 3> konu;
        QString tarih;
        QString sayi;
    };
    Act_OgrListesi_IsletmeBaz(const grid::SpreadGrid& ogrenciler, Kutular kutular)
        : m_ogrenciler(ogrenciler), m_kutular(std::move(kutular))
    {
    }
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    QVariant groupKey(report::Report& rapor, const report::Group& grup) override;

private:
    const grid::SpreadGrid& m_ogrenciler;
    Kutular m_kutular;
    int m_sonraki = 1;
    int m_sira = 0;
    QString m_anahtar;
    QString m_oncekiAnahtar;
    struct GonderilenKaydi {
        QString numara;
        QString sinif;
        QString alan;
        QString dal;
        QString tcNo;
    };
    QHash<QString, GonderilenKaydi> m_kayitlar;
    QHash<QString, QString> m_adresler;
};

// One row per row of the print list (teacher, workplace, address, telephone), a page per
// teacher.
class Act_IsletmeTalepFormu : public report::ReportHandler {
public:
    Act_IsletmeTalepFormu(const grid::SpreadGrid& liste, QString ogretimYili)
        : m_liste(liste), m_ogretimYili(std::move(ogretimYili))
    {
    }
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    QVariant groupKey(report::Report& rapor, const report::Group& grup) override;

private:
    const grid::SpreadGrid& m_liste;
    QString m_ogretimYili;
    int m_satir = 0;
    QString m_ogretmen;
};

} // namespace nuvri
