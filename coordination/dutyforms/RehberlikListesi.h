// The daily guidance form's working store without any window: the teacher, workplace, field and
// visit-date lists, the options, and the visit list (sprListe) and its copy for the 2- and
// 4-per-page layouts (sprListeTekSayfa) that the layouts print. The window rehberlik_formu
// shows and edits these lists; the bulk duty-forms run fills them and calls BilgileriHazirla and
// IsaretliTasi itself.
//
// The only write is the tracked-form row of EvrakTakibi that EvrakBarkodAl adds when a visit is
// first listed (type "01", per teacher, workplace and date); asking again gives the same code.
// Names reach the queries as bound values. Database errors reach the caller as db::Error.
#pragma once

#include "coordination/dutyforms/GorevFormuOrtak.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace nuvri {

// A row of the workplace grid V1.
struct RehberlikIsletmesi {
    bool isaretli = true;
    QString ad;
    QString ogrenciSayisi; // the teacher's current students there; empty when 0
};

// A row of the field grid vaSprAlan.
struct RehberlikAlani {
    bool isaretli = false;
    QString ad;
};

// A row of the visit-date grid spGorevTarihi.
struct RehberlikGorevTarihi {
    bool isaretli = false;
    QDate tarih;
    QString barkod;
};

// A row of the visit list: one form to print. The columns the layouts read (2 to 11).
struct RehberlikSatiri {
    bool isaretli = true;        // 1
    QString ogretmen;            // 2 "<first name> <surname>"
    QString isletme;             // 3
    QString ogrenciSayisi;       // 4 the workplace's count of V1, empty when 0
    QString gorevTarihi;         // 5 "dd.mm.yyyy", empty for a row without a visit
    QString egitimSorumlusu;     // 6
    QString barkod;              // 7
    QString toplamOgrenci;       // 8 the teacher's students at the workplace still at work
    QString alan;                // 9
    QString adres;               // 10
    int devam = 0;               // 11: 1 on the second form of a visit to more than 30 students

    // Columns 1..11 as the grid holds them.
    QStringList hucreler() const;
    static RehberlikSatiri hucrelerden(const QStringList& h);
};

// The list type of OPT_LISTE_TIPI.
enum class RehberlikListeTipi { A4 = 0, A5 = 1, Sayfada2 = 2, Sayfada4 = 3, A5Ogrencili = 4 };

// What a run over many teachers reads once (RehberlikListesi::TopluOkumalariOku).
struct RehberlikTopluOkumalari;

// The options of the window that the list and the layouts read.
struct RehberlikSecenekleri {
    QDate baslangic;
    QDate bitis;
    bool ayrilanlar = false;         // chk_ayrilanogrenciler "Ayrılan Öğrencilerde Çıksın"
    bool ogrenciAlani = false;       // OPT_OGRENCI_ALANI (else the teacher's field)
    bool tarihSirali = false;        // OPT_SIRALAMA_TARIH "Öğretmen, Tarih, İşletme"
    bool tarihsizler = false;        // chkGorevTarihiOlmayanlarCiksin
    bool gorevFormu2 = false;        // Opt2 "Görev Formu - 2"
    RehberlikListeTipi listeTipi = RehberlikListeTipi::A4;
    bool ogrenciCiksin = false;      // CHK_OGRENCI_CIKSIN
    bool sayfaBasi = false;          // CHK_SAYFA_BASI_2 / _4 of the chosen type
    bool barkod = false;             // chkBarkod
    bool mudur = false;              // CHK_MUDUR
    QString aciklama;                // TXT_ACIKLAMA
};

class RehberlikListesi {
public:
    explicit RehberlikListesi(db::Database& db);

    // The grids, 0-based here; the window's rows are these plus one.
    std::vector<GorevFormuOgretmeni> ogretmenler;          // V2
    std::vector<RehberlikIsletmesi> isletmeler;            // V1
    std::vector<RehberlikAlani> alanlar;                   // vaSprAlan
    std::vector<RehberlikGorevTarihi> gorevTarihleri;      // spGorevTarihi
    std::vector<RehberlikSatiri> liste;                    // sprListe
    std::vector<RehberlikSatiri> tekSayfa;                 // sprListeTekSayfa
    RehberlikSecenekleri secenekler;

    // First and last row of V2 (1-based) that BilgileriHazirla looks at.
    int BAS_ROW = 1;
    int BIT_ROW = 0;
    // 0 prints to the preview, -1 makes one PDF per teacher.
    int EPOSTA_GONDER = 0;

    // The current teacher and workplace.
    QString ogretmenAdi;
    QString ogretmenSoyadi;
    QString ogretmenMetni;
    QString ogretmenAlani;
    QString isletme;

    // Fills V2 and makes row 1 the current teacher (the workplaces are not loaded).
    void OgretmenleriYukle();
    // Fills the field grid from Alanlar.
    void AlanlariYukle();
    // The ticked fields with a name, in grid order (the field filter).
    QStringList AlanSecimi() const;
    // Makes V2 row `satir` (1-based) the current teacher; nothing outside the grid.
    void OgretmenSec(int satir);
    // Fills V1 for the current teacher (all ticked) and loads the visits of `guncelSatir`'s workplace.
    void IsletmeleriYukle(int guncelSatir = 1);
    // Fills spGorevTarihi with the visits of the workplace in the period, barcoded and in date
    // order, row 1 ticked; nothing when the current field does not pass the field filter.
    void GorevTarihleriniYukle(const QString& isletmeAdi);
    // Builds the visit list for the ticked teachers of BAS_ROW..BIT_ROW.
    void BilgileriHazirla();
    // Appends the current teacher's rows over the workplaces of V1 as they stand.
    void OgretmenListesiniHazirla();
    // The field of one of the current teacher's students at the workplace; empty when none.
    QString OgrenciAlaniniBul(const QString& isletmeAdi) const;
    // The teacher's students at the workplace without a job-exit date, as text ("0" for none).
    QString ToplamOgrenciSayisiniBul(const QString& isletmeAdi, const QString& ogretmen) const;
    // Copies the ticked rows of the list into tekSayfa, with one blank row for 2 per page and
    // three for 4 per page, so that the last page of those layouts prints.
    void IsaretliTasi();
    // The ticked rows of V2.
    int IsaretliOgretmenSayisi() const;

    // For a run over many teachers: the students (each teacher's workplaces with their counts, his
    // students at each workplace, the student blocks of the forms) and, under the dated model, the
    // period's dated visits are read once as they stand, grouped by teacher, and each teacher's
    // list and forms take their own from them instead of reading the tables again (the same rows
    // in the same order); until TopluOkumalariBirak, the visits only while the period stays the
    // same. A run that makes a list per teacher hands the first list's reads on to the others.
    void TopluOkumalariOku();
    void TopluOkumalariBirak();
    std::shared_ptr<const RehberlikTopluOkumalari> TopluOkumalar() const { return m_okumalar; }
    void TopluOkumalariKullan(std::shared_ptr<const RehberlikTopluOkumalari> okumalar);

private:
    // The current teacher's dated visits between the dates, from the run's visits when they
    // were read for this period, else from the table.
    std::vector<GorevSatiri> ogretmeninZiyaretleri(const QDate& baslangic, const QDate& bitis) const;

    // GorevTarihleriniYukle with the teacher's form codes and, under the dated model, the
    // teacher's visits of the period already read (null: read the workplace's own).
    void gorevTarihleriniYukle(const QString& isletmeAdi, GunlukEvrakBarkodlari& barkodlar,
                               const std::vector<GorevSatiri>* ziyaretler);

    // The current field for the filter: the teacher's, or while the list is built with the
    // students' field chosen, the one found for the workplace.
    QString m_guncelAlan;
    db::Database& m_db;
    std::shared_ptr<const RehberlikTopluOkumalari> m_okumalar;
};

// A student of the student block of the forms with students; the dates as "yyyymmdd", empty
// unless stored with 8 characters.
struct RehberlikBlokOgrencisi {
    QString numara, adSoyad, sinif, gunKodu, giris, bolum, cikis, sgkBitis;
};
// The students whose coordinator is the teacher text at the workplace (both trimmed, in the
// tables' collation), in number order: from the run's reads when there are some, else from the
// table.
std::vector<RehberlikBlokOgrencisi> RehberlikBlokOgrencileri(db::Database& db, const RehberlikTopluOkumalari* okumalar,
                                                             const QString& ogretmen, const QString& isletme);

// The line breaks of a report-end text as blanks, so that the options file keeps it on one line.
QString TekSatirAciklama(const QString& metin);

// The options file REHBERLIK_GOREV_FORMLARI.INI in the program folder: line 1 the principal box
// (0 or 1), line 2 the report-end text.
struct RehberlikAyarlari {
    bool mudur = false;
    QString aciklama;
};
QString RehberlikAyarDosyasi();
// The text box's first text, written when the file is missing.
QString RehberlikIlkAciklama();
// The text used when line 2 is empty or missing.
QString RehberlikVarsayilanAciklama();
// Reads the file; writes it first when it is missing (box unticked, the first text).
RehberlikAyarlari AyarlariOku();
// Rewrites the file whole (through a temporary file); false with the reason when it cannot.
bool AyarlariKaydet(const RehberlikAyarlari& ayarlar, QString* hata = nullptr);

}  // namespace nuvri
