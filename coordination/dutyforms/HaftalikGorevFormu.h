// The weekly duty form of the coordinator teachers without any window: the teacher list, the date
// range (by default the current week), the form lines v1 (one per student at each visited
// workplace, the visit's data on its first line), the layout Act_GorevFormu (A4 landscape, one
// page group per teacher) and the per-teacher mail run. The window
// koordinator_ogretmen_haftalik_cizelgesi shows these; the bulk duty-forms run calls
// LISTE_HAZIRLA or GorevSatirlariniEkle itself.
//
// The only write is the tracked-form row (type "06", per teacher and range start) that
// EvrakBarkodAl adds the first time, for a teacher whose form has lines. Database errors reach the
// caller as db::Error.
#pragma once

#include "coordination/dutyforms/GorevFormuOrtak.h"
#include "platform/report/ReportHandler.h"

#include <QDate>
#include <QString>

#include <vector>

namespace nuvri {

// A line of v1, columns 1 to 13. A continuation line carries only the tick and columns 10 to 13.
struct HaftalikFormSatiri {
    bool isaretli = true;     // 1
    QString ad;               // 2 KG_Adi
    QString soyad;            // 3 KG_Soyadi
    QString isletme;          // 4
    QString adres;            // 5
    QString tarih;            // 6
    QString gidis;            // 7
    QString donus;            // 8
    QString egitimSorumlusu;  // 9
    QString ogrenci;          // 10 "<Ogr_Adi> <Ogr_Soyadi>"
    QString ogretmenAdi;      // 11
    QString ogretmenSoyadi;   // 12
    QString barkod;           // 13 type "06"
};

struct HaftalikGorevSecenekleri {
    bool barkod = false;  // chkBarkod
    QString donem;        // wdonem
    QString yardimci;     // wkoord_yardimci
};

// The Monday of the week of `gun` (a Sunday belongs to the week that began six days earlier).
QDate HaftaBasi(const QDate& gun);

class HaftalikGorevListesi {
public:
    explicit HaftalikGorevListesi(db::Database& db);

    std::vector<GorevFormuOgretmeni> ogretmenler;  // SPR_OGRETMEN, all ticked when loaded
    std::vector<HaftalikFormSatiri> v1;
    HaftalikGorevSecenekleri secenekler;
    QDate Tarih1 = HaftaBasi(QDate::currentDate());
    QDate Tarih2 = Tarih1.addDays(6);

    void OgretmenleriYukle();
    // Empties v1 and adds the lines of every ticked teacher.
    void LISTE_HAZIRLA();
    // Adds the lines of one teacher (trimmed names); the teacher's tracked form is taken only
    // when he has at least one line.
    void GorevSatirlariniEkle(const QString& ad, const QString& soyad);

private:
    void satirlariEkle(const QString& ad, const QString& soyad);
    void ogrencileriEkle(size_t ziyaret, const QString& ad, const QString& soyad, bool tarihli);
    db::Database& m_db;
};

class HaftalikGorevIsleyici : public report::ReportHandler {
public:
    HaftalikGorevIsleyici(std::vector<HaftalikFormSatiri> satirlar, HaftalikGorevSecenekleri secenekler,
                          db::Database& db);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    QVariant groupKey(report::Report& rapor, const report::Group& grup) override;
    void format(report::Report& rapor, report::Section& bolum) override;

private:
    bool koordinatorVar(const QString& ad, const QString& soyad);

    std::vector<HaftalikFormSatiri> m_satirlar;
    HaftalikGorevSecenekleri m_secenekler;
    db::Database& m_db;
    size_t m_sonraki = 0;
    QString m_anahtar;
    QString m_barkod;
    // What the page footer prints: the last detail line's teacher and barcode.
    QString m_sayfaOgretmeni;
    QString m_sayfaBarkodu;
};

QString HaftalikGorevDuzenAdi();
// The pages of the lines (an empty list gives an empty page set). Throws report::LayoutError.
report::Document HaftalikGorevSayfalari(const HaftalikGorevListesi& liste);
// The mail run: each ticked teacher's old PDF is deleted and, when the teacher has lines, a new
// one written; only the files written in this run are offered ("Haftalık Görev Formu"), so an
// unticked teacher's file of the same name (the monthly form's) never goes out as this form.
GorevFormuPostaSonucu HaftalikGorevPdfleriniYaz(HaftalikGorevListesi& liste);

}  // namespace nuvri
