// The monthly guidance report's (Form 13-A) working store without any window: the teacher,
// field, workplace and visit lists, the options, the copy list of the two-per-page layout, and
// the text cleaning of the PDF names. The window rehberlik_formu_A shows and edits these; the
// layouts call tarihyukle for each workplace they print; the bulk duty-forms run fills the lists
// and calls isletmeyi_yukle and IsaretliTasi itself.
//
// The only write is the tracked-form row of EvrakTakibi (type "02", per teacher, workplace and
// month) that EvrakBarkodAl adds when a workplace is first listed. Database errors reach the
// caller as db::Error.
#pragma once

#include "coordination/dutyforms/GorevFormuOrtak.h"
#include "coordination/dutyforms/RehberlikListesi.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri {

// The text cleaning of the PDF names.
QString CleanStringFull(const QString& x);  // line breaks, tabs, separators and no-break blanks out, trimmed
QString HardTrim(const QString& x);         // CleanStringFull, runs of blanks made one, trimmed
QString CleanFileName(const QString& x);    // Turkish letters folded
QString SafeFileName(const QString& x);     // only A-Z, a-z and 0-9 left
// "<N(first name)>_<N(surname)>_AylikRehberlikFormu.pdf" in "e_mail", N = SafeFileName(CleanFileName(HardTrim())).
QString AylikRehberlikPdfYolu(const QString& ad, const QString& soyad);

// A row of SPR_ISLETME and sprListeTekSayfa.
struct AylikRehberlikIsletmesi {
    bool isaretli = true;
    QString ad;
    QString barkod;         // type "02" of the teacher, the workplace and the month listed
    QString ogrenciSayisi;  // the teacher's students there
};

// OPT_LISTE_TIPI.
enum class AylikRehberlikListeTipi { A4 = 0, A5 = 1, Sayfada2 = 2 };

struct AylikRehberlikSecenekleri {
    bool barkod = false;         // chkBarkod
    bool degerlendirme = false;  // chkDegerlendirme
    AylikRehberlikListeTipi listeTipi = AylikRehberlikListeTipi::A4;
};

// How the workplace grid finds the current teacher and his students at a workplace.
enum class IsletmeSayimi {
    // The monthly guidance report: the teacher's names trimmed, his students by their coordinator
    // text (Ogr_Koordinator_Ogretmen).
    KoordinatorMetni,
    // The bulk duty-forms run: the teacher's names cleaned (TemizleMetin), his students by the
    // teacher's first-name and surname fields (Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi), the
    // workplace shown, barcoded and handed to the forms by its cleaned name.
    OgretmenAdlari,
};

class AylikRehberlikListesi {
public:
    explicit AylikRehberlikListesi(db::Database& db);

    std::vector<GorevFormuOgretmeni> ogretmenler;     // SPR_OGRETMEN
    std::vector<RehberlikAlani> alanlar;              // vaSprAlan
    std::vector<AylikRehberlikIsletmesi> isletmeler;  // SPR_ISLETME
    std::vector<AylikRehberlikIsletmesi> tekSayfa;    // sprListeTekSayfa
    QStringList v1;                                   // visit dates of lblIsletmeAdi
    AylikRehberlikSecenekleri secenekler;
    IsletmeSayimi sayim = IsletmeSayimi::KoordinatorMetni;
    int EPOSTA_GONDER = 0;

    // The current teacher row (1-based) and what the labels show.
    int guncelOgretmen = 1;
    int guncelIsletme = 1;
    QString Secilen_Ogretmen;
    QString LBL_ALANI;
    QString lblIsletmeAdi;
    QDate Tarih1;
    QDate Tarih2;

    void OgretmenleriYukle();
    void AlanlariYukle();
    QStringList AlanSecimi() const;
    // Makes teacher row `satir` current and loads its workplaces.
    void OgretmenSec(int satir);
    // The current teacher's workplaces with a student of theirs, ticked, barcoded for the month.
    void isletmeyi_yukle();
    // The current teacher's visit dates at `isletme` in the working month.
    void tarihyukle(const QString& isletme);
    // The ticked workplaces into tekSayfa, one blank row more for two per page.
    void IsaretliTasi();
    // The month chooser's entry `konum` becomes the working month; the listed workplaces (rows and
    // ticks as they are) get their barcodes of the new month and the current one its visits.
    void AySec(int konum);
    int IsaretliOgretmenSayisi() const;

private:
    void ogretmeniAl();
    void ayiAl();
    QString barkod(const QString& isletme) const;
    db::Database& m_db;
    QString m_ad;
    QString m_soyad;
};

}  // namespace nuvri
