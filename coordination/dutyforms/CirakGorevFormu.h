// The apprentice duty forms without any window: the teacher list (SpKoor) with its workplace
// filter and counts, the student rows of the ticked teachers (SpListeIki), the weekly model's
// visits of each teacher at each workplace (sprListeTekSayfa), one row per visit and student with
// the visit's type "07" barcode (SpListeIki_2), and the week grid (sprHaftalik). Two windows show
// them: the duty form (one form per visit, up to six students a form) and the workplace list (one
// list per teacher of all the period's visits, up to five students a line); the bulk duty-forms
// run drives the duty form's list itself.
//
// Grid rows are QStringLists, column 1 at index 0 (Hucre, HucreYaz). Names and fields reach the
// queries as bound values. The only write is the tracked-form row that EvrakBarkodAl adds for a
// visit the first time. Database errors of the teacher list and the counts reach the caller as
// db::Error; a failing student query is noted and the listing goes on.
#pragma once

#include "coordination/charts/CizelgeOrtak.h"
#include "coordination/duty/GorevTablosu.h"
#include "platform/db/Database.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportHandler.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace nuvri {

// Which of the twin windows the list serves: the duty form (Frm_OgretmenGorevFormu) or the
// workplace list (Frm_OgretmenGorevFormuCirak).
enum class CirakFormTuru { GorevFormu, IsletmeFormu };

// A row of SpKoor.
struct CirakOgretmeni {
    bool isaretli = false;  // 1
    QString adi;            // 2
    QString soyadi;         // 3
    QString alan;           // 4: empty = any (duty form), empty-field students (workplace list)
    QString alanSayisi;     // 5 after "Hesapla"
    QString isletmeSayisi;  // 6, empty when 0
    QString ogrenciSayisi;  // 7, empty when 0
    QString not_;           // the cell note

    QString metin() const { return (adi + u' ' + soyadi).trimmed(); }
};

// The cell note of a teacher with students but no workplace for some of them.
QString CirakIsletmesizNotu();

// Columns of SpListeIki and SpListeIki_2.
namespace cirak {
inline constexpr int kKoordinator = 1, kIsletme = 2, kAdres = 3, kSemt = 4, kTelefon = 5, kFaks = 6, kUsta = 7,
                     kUstaUnvani = 8, kCirakSayisi = 9, kSira = 10, kOgrenciAdi = 11, kSinif = 12, kOkulNo = 13,
                     kMeslek = 14, kUstaCep = 15, kOgrenciCep = 16, kMudurYardimcisi = 17,
                     kIsletmeKirpik = 18;  // workplace list only: the trimmed workplace
// SpListeIki_2 after column 17.
inline constexpr int kTarih = 18, kBaslangic = 19, kBitis = 20, kBarkod = 21;
// sprListeTekSayfa.
inline constexpr int kZiyaretOgretmen = 1, kZiyaretIsletme = 2, kZiyaretTarihi = 4, kZiyaretBaslangic = 6,
                     kZiyaretBitis = 7;
}  // namespace cirak

// The teacher's full name split as the forms split it: the first word, and the rest trimmed.
std::pair<QString, QString> CirakAdSoyad(const QString& tamAd);

class CirakGorevListesi {
public:
    explicit CirakGorevListesi(db::Database& db, CirakFormTuru tur = CirakFormTuru::GorevFormu);

    CirakFormTuru tur() const { return m_tur; }

    QStringList isletmeSecenekleri;     // CmbKoorBrans: "Tümü", then the workplaces
    std::vector<CirakOgretmeni> SpKoor;
    CizelgeSatirlari SpListeIki;
    CizelgeSatirlari sprListeTekSayfa;
    CizelgeSatirlari SpListeIki_2;
    CizelgeSatirlari sprHaftalik;       // 15 rows: "Saat", Monday..Sunday
    QDate TxtBaslamaTarihi = QDate::currentDate();
    QDate TxtBitisTarihi = QDate::currentDate();
    // Failed student queries of the last listing ("Hata: ...\n<query>"), one per teacher.
    QStringList sorguHatalari;

    // The workplace filter ("Tümü" and every workplace of the students) with "Tümü" chosen.
    void read_records();
    // The teacher list for the filter's choice ("Tümü" or a workplace).
    void OgretmenleriYukle(const QString& isletme);
    // Columns 5 to 7 and the note of every teacher row.
    void Hesapla();
    // The occupation of a field: the definition list's own spelling when it has the field
    // (the given id too, when not 0), else the field as given. Never fails.
    QString Meslek_Adi_Bul(const QString& alan, qint64 id = 0);

    enum class Sonuc {
        IsaretliYok,  // no teacher ticked: nothing listed
        OgrenciYok,   // ticked teachers without students
        Hazir,        // SpListeIki has rows (SpListeIki_2 may still be empty: no visit)
    };
    // "Listele": the students of the ticked teachers, the week grid, the visits and the form rows.
    Sonuc OgretmenGorevFormuListesi();

private:
    void ogrencileriEkle(const CirakOgretmeni& o, const QString& mudurYardimcisi);
    void haftaliginiDoldur();
    void ziyaretleriDoldur();
    void formSatirlariniDoldur();
    int isletmeKolonu() const;
    // A workplace's card as the forms print it, found by the trimmed name ignoring case.
    struct Kart {
        QString adres, telefon, usta;
    };
    QHash<QString, Kart> isletmeKartlari();
    // The weekly duty rows of a teacher (full name) at a workplace, read once per listing.
    const std::vector<GorevSatiri>& gorevSatirlari(const QString& ogretmen, const QString& isletme);

    db::Database& m_db;
    CirakFormTuru m_tur;
    QHash<QString, Kart> m_kartlar;
    std::map<QString, std::vector<GorevSatiri>> m_gorevler;
};

// The message of a listing that found nothing to print, or empty text.
QString CirakListeMesaji(CirakFormTuru tur, CirakGorevListesi::Sonuc sonuc);

// --- the duty form's layouts -------------------------------------------------------------------

enum class CirakDuzeni { IkiTane, A4, A5 };  // chk_ciftrapor2 (and no choice), chk_tekrapor, chk_tekraporA5
QString CirakDuzenAdi(CirakDuzeni duzen);

// One printed form: a visit's heading data and up to six students.
struct CirakFormu {
    QString ogretmen, usta, meslek, adres, telefon, faks, mudurYardimcisi, isletme, tarih, baslangic, bitis, barkod;
    struct Ogrenci {
        QString ad, sinif, numara;
    };
    std::vector<Ogrenci> ogrenciler;
};
// The forms of the form rows: a new form at each change of teacher, master trainer, workplace or
// date, and after six students. Any number of forms.
std::vector<CirakFormu> CirakFormlari(const CizelgeSatirlari& formSatirlari);

class CirakGorevFormuIsleyici : public report::ReportHandler {
public:
    CirakGorevFormuIsleyici(CirakDuzeni duzen, const CizelgeSatirlari& formSatirlari);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    void doldur(report::Report& rapor, const CirakFormu* form, int yari);

    CirakDuzeni m_duzen;
    std::vector<CirakFormu> m_formlar;
    size_t m_sonraki = 0;
    QString m_okul;
};

// The pages of the form rows in the layout; none for no form rows. Throws report::LayoutError.
report::Document CirakGorevFormuSayfalari(CirakDuzeni duzen, const CizelgeSatirlari& formSatirlari);

// --- the workplace list's layout -----------------------------------------------------------------

QString CirakIsletmeDuzenAdi();

// One line of the list: a visit and up to five students.
struct CirakIsletmeSatiri {
    QString ogretmen, isletme, adres, telefon, meslek, tarih, usta;
    std::vector<CirakFormu::Ogrenci> ogrenciler;
};
std::vector<CirakIsletmeSatiri> CirakIsletmeSatirlari(const CizelgeSatirlari& formSatirlari);

// "Saat": digits only; a value of 0 to 24, or empty, is accepted.
bool CirakSaatGecerli(const QString& metin);
QString CirakSaatMesaji();

class CirakIsletmeFormuIsleyici : public report::ReportHandler {
public:
    CirakIsletmeFormuIsleyici(const CizelgeSatirlari& formSatirlari, const QDate& baslangic, const QDate& bitis,
                              const QString& saat);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    QVariant groupKey(report::Report& rapor, const report::Group& grup) override;
    void format(report::Report& rapor, report::Section& bolum) override;
    bool previewToolClicked(report::Report& rapor, report::PreviewWindow& onizleme, int arac) override;

private:
    std::vector<CirakIsletmeSatiri> m_satirlar;
    QDate m_baslangic, m_bitis;
    QString m_saat;
    size_t m_sonraki = 0;
    QString m_ogretmen;   // the teacher of the line being printed
    int m_sira = 0;
};

report::Document CirakIsletmeFormuSayfalari(const CirakGorevListesi& liste, const QString& saat);

}  // namespace nuvri
