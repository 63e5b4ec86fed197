// The teacher-workplace-student follow-up form without any window: the teacher, workplace and
// work-day pattern lists, the weeks of the working month with each pattern's workplace days in
// the chosen week, the student list (SPR_OGRENCI) and the layout
// AR_OgretmenIsletmeOgrenciTakipFormu (a page group per teacher, workplace and pattern). The window
// Frm_OgretmenIsletmeOgrenciTakipFormu shows these; the bulk duty-forms run fills the teacher list,
// chooses each week (HaftaSec), calls OGRENCI_GOSTER and runs the layout itself.
//
// The only write is the tracked-form row (type "05", per teacher, workplace and month) that
// EvrakBarkodAl adds when a form is printed. Database errors reach the caller as db::Error.
#pragma once

#include "coordination/dutyforms/GorevFormuOrtak.h"
#include "platform/report/ReportHandler.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace nuvri {

// A ticked name of SPR_OGRETMEN or SPR_ISLETME.
struct TakipSecimi {
    bool isaretli = true;
    QString ad;
};

// A row of SPR_GUNLER.
struct TakipDeseni {
    bool isaretli = true;
    QString kod;
    QString aciklama;
    QString gunler;                  // columns 4-8: Monday..Friday of a 7-character detail, else empty
    std::array<QString, 3> tarihler; // columns 9-11: "dd.mm.yyyy\nGÜN" (and "\nTATİL")
};

// A week of the working month.
struct TakipHaftasi {
    QString metin;     // "2.Hafta (09.10.2017)"
    QDate baslangic;
};

// A row of SPR_OGRENCI.
struct TakipOgrencisi {
    QString koordinator;  // 1
    QString isletme;      // 2
    QString gunAciklama;  // 3
    QString alan;         // 4
    QString sinif;        // 5
    QString numara;       // 6
    QString tcKimlik;     // 7
    QString adSoyad;      // 8
    std::array<QString, 3> tarihler;  // 9-11
    QString gunKodu;      // 12
    QString sayfaAnahtari;  // 13: coordinator, workplace and pattern code
    QString ogretmenAdi;    // 14
    QString ogretmenSoyadi; // 15
};

// The weeks of month `ay` of `yil` from its calendar string (one weekday digit per day, "X" for
// a day that does not count): the first weekday opens week 1, each later Monday the next.
std::vector<TakipHaftasi> TakipHaftalari(int yil, int ay, const QString& takvimGun);

class OgrenciTakipListesi {
public:
    explicit OgrenciTakipListesi(db::Database& db);

    std::vector<TakipSecimi> ogretmenler;  // SPR_OGRETMEN
    std::vector<TakipSecimi> isletmeler;   // SPR_ISLETME
    std::vector<TakipDeseni> desenler;     // SPR_GUNLER
    std::vector<TakipHaftasi> haftalar;    // CMB_HAFTA, SPR_BASLANGIC_TARIHLERI
    int hafta = -1;                        // the chosen week (0-based), -1 none
    std::vector<TakipOgrencisi> ogrenciler;  // SPR_OGRENCI
    QString LBL_ISLEM_AYI;
    // Set by a run over the weeks of one teacher, while the students cannot change: a week
    // that asks for the same teachers, workplaces and patterns as the week before takes the
    // students read for that week (each week still keeps only those at work at its start).
    bool ayniSecimOkunmusSayilir = false;

    // The three lists, every row ticked, then the weeks of the working month.
    void ListeleriYukle();
    // The weeks of the working month; the first one chosen and the pattern days filled.
    void HaftalariYukle();
    // Chooses week `i` (0-based) and fills the pattern days of it.
    void HaftaSec(int i);
    // The students of the ticked teachers, workplaces and patterns (with days in the week) at
    // work at the week's start; nothing changes when one of the three is empty.
    void OGRENCI_GOSTER();
    // The chosen week's start, the barcode date of the printed form.
    QDate haftaBasi() const;

private:
    void gunleriDoldur();
    db::Database& m_db;
    QVariantList m_sonSecim;
    std::vector<QVariantList> m_sonSatirlar;
};

class OgrenciTakipIsleyici : public report::ReportHandler {
public:
    OgrenciTakipIsleyici(std::vector<TakipOgrencisi> ogrenciler, bool barkod, const QDate& barkodTarihi);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    QVariant groupKey(report::Report& rapor, const report::Group& grup) override;
    void format(report::Report& rapor, report::Section& bolum) override;

private:
    std::vector<TakipOgrencisi> m_ogrenciler;
    bool m_barkod = false;
    QDate BARKOD_TARIHI;
    size_t m_sonraki = 0;
    int m_sira = 0;
    QString m_anahtar;
    QString m_kod;
    QString m_sayfaKodu;
};

QString OgrenciTakipDuzenAdi();
// The pages of the students as listed. Throws report::LayoutError.
report::Document OgrenciTakipSayfalari(const OgrenciTakipListesi& liste, bool barkod);

}  // namespace nuvri
