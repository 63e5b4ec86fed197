// The six layouts of the attendance notification form (Form 10), monthly and weekly. They
// print the student lines the form window built and read the window's choices, which the
// window hands over as one BildirimFormuGirdisi; they fetch no students of their own.
#pragma once

#include "attendance/entry/DevamsizlikKurallari.h"
#include "attendance/forms/BildirimGunleri.h"
#include "attendance/forms/BildirimListesi.h"
#include "core/settings/IsletmeKarti.h"
#include "platform/report/Layout.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportHandler.h"

#include <QColor>
#include <QDate>
#include <QHash>

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace nuvri {

namespace report {
class Report;
}

// The month rows of the attendance table read by the forms: month position -> padded number ->
// day string.
using BildirimAySatirlari = QHash<int, QHash<QString, QString>>;

// What the forms read of the database beyond their lines: each month's rows when a form first
// needs the month, every workplace card in one pass when a form first needs a card. A run that
// prints many forms (one PDF per teacher) shares one, so that each is read once for the run
// instead of once for each form.
struct BildirimOkumalari {
    BildirimAySatirlari aylar;
    // By K_Adi as it is stored.
    std::optional<IsletmeKartlari> kartlar;
};

// What a layout reads of the window.
struct BildirimFormuGirdisi {
    std::vector<BildirimSatiri> satirlar;        // SPR_OGRENCI
    QHash<QString, QString> isletmeGunKodlari;  // spr_ogrenci_dev: trimmed number -> work-day code
    QString ayMetni;                            // the text of CMB_AY ("2024/Mart")
    QDate belgeTarihi;                          // wtarih
    bool devamsizliklar = false;                // CHK_DVM
    bool yarimGunler = false;                   // chk_yarimdevam
    bool koordinatorOnayi = true;               // CHK_KOOR_IMZA
    bool barkod = false;                        // chkBarkod
    HaftaSutunlari haftaGunleri;                // SPR_GUNLER, "1.Gün" to "7.Gün"
    // The rows and cards already read in this run; none: each form reads its own.
    std::shared_ptr<BildirimOkumalari> okumalar;
};

// The layout's name ("Act_DevamsizlikBildirimi_A5") and its layout file.
QString BildirimYerlesimAdi(BildirimYerlesimi yerlesim);
report::Layout BildirimYerlesimDuzeni(BildirimYerlesimi yerlesim);
// The list-type option (OPT_LISTE_TIPI, 0 to 5) of a layout and back.
BildirimYerlesimi ListeTipiYerlesimi(int listeTipi);
// The paper the collector takes for the layout's pages.
report::PaperSpec BildirimToplayiciKagidi(BildirimYerlesimi yerlesim);

class BildirimFormuIsleyici : public report::ReportHandler {
public:
    BildirimFormuIsleyici(BildirimYerlesimi yerlesim, const BildirimFormuGirdisi& girdi);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    void format(report::Report& rapor, report::Section& bolum) override;

private:
    bool aylikSatir(report::Report& rapor);
    bool aylikIkiliSayfa(report::Report& rapor);
    bool haftalikSayfa(report::Report& rapor);
    // The student's codes of the 31 positions of the working period (each segment from its
    // own month row); nothing when none of the rows exists.
    std::optional<QString> donemKodlari(const QString& numara);
    // The working month's day string of the student, as stored (`anahtar`: the padded number).
    const QString* ayKodlari(int aySirasi, const QString& anahtar);
    const IsletmeKarti& kart(const QString& isletme);
    QString desen(const QString& numara);
    // The controls named onEk + "1" to onEk + "31" (null where the layout has none), looked up
    // once per run.
    using GunDenetimleri = std::array<report::Control*, 32>;
    const GunDenetimleri& gunDenetimleri(report::Report& rapor, const QString& onEk);
    void gunleriYaz(report::Report& rapor, const BoyaliGunler& b, const QString& hucreOnEki, const QString& ozr,
                    const QString& ozrs, int gunSayisi);
    void aylikRenkler(report::Report& rapor, const QString& sOnEki, const QString& oOnEki, const QString& desen,
                      bool ikili);

    BildirimYerlesimi m_yerlesim;
    const BildirimFormuGirdisi& m_girdi;
    BildirimModu m_mod;
    size_t m_sonraki = 0;
    const BildirimSatiri* m_sonSatir = nullptr;   // the line fetched last
    const BildirimSatiri* m_sayfaSatiri = nullptr; // the line that opened the page
    std::array<QColor, 32> m_baslangicRengi;
    std::shared_ptr<BildirimOkumalari> m_okumalar;
    QHash<QString, QString> m_desenler;
    // The 31 day colours of the monthly forms for each work-day pattern met so far.
    QHash<QString, std::array<QColor, 32>> m_desenRenkleri;
    QHash<QString, GunDenetimleri> m_gunDenetimleri;
    DonemGunleri m_gunler; // the working period's 31 positions
};

// Runs the layout on the window's lines and returns its pages. Throws report::LayoutError
// and db::Error.
report::Document BildirimFormuSayfalari(BildirimYerlesimi yerlesim, const BildirimFormuGirdisi& girdi);

// A layout with its handler, for a preview that reruns it.
struct BildirimFormuRaporu {
    std::unique_ptr<BildirimFormuIsleyici> isleyici;
    std::unique_ptr<report::Report> rapor;
};
BildirimFormuRaporu BildirimFormuRaporuYap(BildirimYerlesimi yerlesim, const BildirimFormuGirdisi& girdi);

} // namespace nuvri
