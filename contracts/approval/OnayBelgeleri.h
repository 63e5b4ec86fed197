// The parent and workplace approval documents without their widgets: the student rows of the
// ticked classes (23 columns), the print list, the texts each document composes, and the one
// handler of the seven layouts. The layouts read the print list only.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri::db {
class Recordset;
}

namespace nuvri {

// Columns of the student grid and of the print list.
namespace onay_sutunu {
inline constexpr int Isaret = 1;
inline constexpr int Numara = 2;
inline constexpr int AdSoyad = 3;
inline constexpr int TcKimlik = 4;
inline constexpr int Sinif = 5;
inline constexpr int AlanDal = 6;
inline constexpr int Isletme = 7;
inline constexpr int OgrenciAdresi = 8;
inline constexpr int VeliAdresi = 9;
inline constexpr int IsletmeAdresi = 10;
inline constexpr int Alan = 11;
inline constexpr int Dal = 12;
inline constexpr int CepTel = 13;
inline constexpr int EvTel = 14;
inline constexpr int Veli = 15;
inline constexpr int VeliTel = 16;
inline constexpr int IsletmeTel = 17;
inline constexpr int IsletmeFaks = 18;
inline constexpr int IsletmeYetkilisi = 19;
inline constexpr int Koordinator = 20;
inline constexpr int IseGiris = 21;
inline constexpr int IstenAyrilis = 22;
inline constexpr int Seviye = 23;
inline constexpr int Son = 23;
} // namespace onay_sutunu

// The heads of the student grid (columns 13 on have none).
QStringList OnaySutunBasliklari();

// The class grid's rows: tick "0", each class code (trimmed, not empty), its level. Database
// errors reach the caller.
QList<QStringList> OnaySiniflari();

// One student row for the record (tick "0"; the workplace card loaded for its columns) with
// the level of the class row that listed it.
QStringList OnayOgrenciHucreleri(const db::Recordset& rs, const QString& seviye);
// The students of one class (its trimmed code bound), by class, then number.
void OnaySinifOgrencileriniOku(const QString& sinif, const QString& seviye,
                               const std::function<void(const QStringList&)>& satir);

// The print list: a copy of every ticked row, twice each with `ikiKopya`, and one empty
// closing row after them with `kapanisSatiri` ("Sayfada 2 Tane Çıksın").
QList<QStringList> OnayBaskiListesi(const QList<QStringList>& ogrenciSatirlari, bool ikiKopya,
                                    bool kapanisSatiri);

// The seven layouts.
enum class OnayDuzeni {
    VeliIzin,            // Act_VeliIzinBelgesi
    VeliIzinIkiTane,     // Act_VeliIzinBelgesi_2Tane (two per page or A5)
    VeliIzinCovid,       // Act_VeliIzinBelgesi_Covid
    IsletmeKabul,        // Act_IsletmeKabulBelgesi
    IsletmeKabulIkiTane, // Act_IsletmeKabulBelgesi_2Tane
    IsletmeKabulCovid,   // Act_IsletmeKabulBelgesi_Covid
    TekSayfaCovid,       // Act_VeliIsletmeIzinBelgesi_Covid
};
QString OnayDuzeniAdi(OnayDuzeni duzen);
// The name its exports carry.
QString OnayDisaAktarmaAdi(OnayDuzeni duzen);
// The preview's caption, when the layout has one of its own.
QString OnayOnizlemeBasligi(OnayDuzeni duzen);

enum class OnayKagidi { A4, A5, IkiTane };

// The window's choices the layouts read.
struct OnaySecenekleri {
    OnayKagidi kagit = OnayKagidi::IkiTane;
    bool meslekiEgitim = true;  // "Mesleki Eğitim Stajı" (else "Yaz Stajı")
    bool ogrenciden = true;     // "Öğrenciden Al" (else "Ekrandan Al")
    QString baslama;            // the two boxes of "Ekrandan Al"
    QString bitis;
    QString listeTarihi;        // the document date of the Covid pages
};

// The layout "Liste Al" runs: parent or workplace, one per page or two.
OnayDuzeni ListeAlDuzeni(bool veliIzni, OnayKagidi kagit);

// --- texts ------------------------------------------------------------------------------------
// "start  ___  end", an empty end dotted; the parent permissions add " (Yıl Boyunca)".
QString StajTarihleriMetni(const QStringList& satir, const OnaySecenekleri& s, bool yilBoyunca);
// The student's telephones: the home phone, the mobile alone, or both joined by " _ ".
QString OgrenciTelefonu(const QStringList& satir);
// The year line of the parent or the workplace family.
QString OnayYilSatiri(const QString& dersYili, bool veli, bool meslekiEgitim);
// The year line of a Covid record: the family's for an "L4" class, else the short one.
QString CovidYilSatiri(const QString& dersYili, bool veli, bool meslekiEgitim,
                       const QString& seviye);
// The workplace's acceptance statement.
QString IsletmeKabulMetni(const QString& dersYili, bool meslekiEgitim);
// The dates of the one-page Covid petitions: "start - end", each dotted when empty.
QString TekSayfaTarihleri(const QStringList& satir, const OnaySecenekleri& s);

// The handler of every approval layout: each record takes as many consecutive rows of the
// print list as the page has copies; a record that would reach past the list is not printed.
class OnayBelgesiIsleyicisi : public report::ReportHandler {
public:
    OnayBelgesiIsleyicisi(OnayDuzeni duzen, const QList<QStringList>& liste, OnaySecenekleri s);

    int kopyaSayisi() const { return m_kopya; }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    void kopyaDoldur(report::Report& rapor, int kopya, const QStringList& satir);
    void tekSayfaDoldur(report::Report& rapor, const QStringList& satir);

    OnayDuzeni m_duzen;
    const QList<QStringList>& m_liste;
    OnaySecenekleri m_secenekler;
    int m_kopya = 1;
    int m_sayac = 0;
    QString m_dersYili;
};

} // namespace nuvri
