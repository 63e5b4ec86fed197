// The one-by-one notification window: sends the ticked students of the notification window to
// SGK one at a time. With the helper kit (the notification window's IsWindows11) each step is a
// command to the kit's browser; otherwise the window's own browser shows SGK's registration
// pages and the window fills them. Either way the clerk checks the form SGK shows and sends it
// there; the window never submits a notification itself and writes nothing to the database.
//
// "KONTROL İŞLEMİ" asks SGK, in the embedded browser, whether it holds an entry (or exit) for
// every student of the list. In kit mode the embedded browser has never logged in, so the check
// is not offered there.
#pragma once

#include "jobnotice/kit/KitOrtami.h"
#include "jobnotice/tektek/KontrolCercevesi.h"
#include "jobnotice/tektek/TarayiciYeri.h"
#include "jobnotice/tektek/SgkSayfaAdimlari.h"
#include "jobnotice/tektek/TekTekIslemleri.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}
namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri {

class Frm_IseGirisCikisXML;

class Frm_IseGirisCikisTekTek : public QDialog {
    Q_OBJECT
public:
    explicit Frm_IseGirisCikisTekTek(QWidget* parent = nullptr,
                                     std::optional<sigortakiti::KitOrtami> ortam = std::nullopt);
    ~Frm_IseGirisCikisTekTek() override;

    // Runs the opening (Form_Load), then shows the window modally.
    int exec() override;
    void Form_Load();
    void TekTekListeDoldur();
    void Anasayfa_form();

    // --- the buttons --------------------------------------------------------------------------
    void CmdAktar_Click();              // "İŞLEMİ BAŞLAT"
    void CmdAnaSayfa_Click();           // "ANA SAYFA"
    void cmd_sigorta_anaasayfa_Click(); // "SİGORTA ANASAYFA"
    void CMD_KONTROL_Click();           // "KONTROL İŞLEMİ"
    void CMD_BASLAT_Click();            // "Kontrol İşlemini Başlat"
    void CMD_LISTE_Click();             // "Yazdır" of the check
    void Command4_Click();              // "Kapat" of the check
    void CMD_YAZDIR_Click();            // "YAZDIR"
    void CmdCikis_Click();              // "KAPAT"

    // --- the steps ----------------------------------------------------------------------------
    void GirisSayfasinaGit(int satir);
    void CikisSayfasinaGit(int satir);
    void GirisFormuDoldur(int satir);
    void CikisFormuDoldur(int satir);
    bool IseGirisKomutuYaz(int satir);
    bool IstenAyrilisKomutuYaz(int satir);

    bool win11() const { return m_win11; }
    QString Action;  // "PELVANOR" on a window a page opened

    QString islemTuru() const { return m_islemTuru; }
    int islenenSayi() const { return m_islenen; }
    grid::SpreadGrid* SpOgrenci() const { return m_liste; }
    grid::SpreadGrid* vaSpread1() const { return m_kontrolCerceve->izgara(); }
    browser::WebBrowser* WebBrowser1() const { return m_web; }
    QLineEdit* TXT_OGRENCI_SAYISI() const { return m_sayi; }

    // A page's new window, shown in another instance of this window (Action "PELVANOR") over
    // `ust`: it takes the browser the page opened, runs its own opening and login like any
    // instance and is shown modally; returns when it has closed.
    static void SayfaPenceresiniGoster(QWidget* ust, const std::optional<sigortakiti::KitOrtami>& ortam,
                                       browser::WebBrowser* yeni);

    // Shows the SGK login dialog; true when it was confirmed. Tests put their own in its place.
    std::function<bool(Frm_IseGirisCikisTekTek&)> girisGoster;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    Frm_IseGirisCikisXML* bildirimPenceresi() const;
    bool isWindows11() const;
    tektek::BildirimPencereDegerleri pencereDegerleri() const;
    tektek::TekTekListeSatiri listeSatiri(int satir) const;
    bool KitTarayiciBaslat();
    void TarayiciyiBagla();
    void TarayiciyiYerlestir();
    bool SgkGirisSayfasiAc();
    void baglantiHatasi();
    void satirIsaretle(int satir);
    void sayiyiGoster();
    void adimiBitir(int satir, tektek::AdimSonucu sonuc);
    void sayfasinaGit(const QString& adres, int satir, void (Frm_IseGirisCikisTekTek::*doldur)(int));
    bool komutYaz(int satir, const QByteArray& komut);
    void yeniPencere(browser::WebBrowser* yeni);
    sigortakiti::KitOrtami ortam() const;

    std::optional<sigortakiti::KitOrtami> m_ortam;
    bool m_win11 = false;
    bool m_yuklendi = false;
    bool m_girisGosterilecek = false;
    bool m_meslekAyarlandi = false;
    int m_islenen = 0;
    QString m_islemTuru = QStringLiteral("G");

    QLabel* m_islemEtiketi = nullptr;
    QLineEdit* m_sayi = nullptr;
    grid::SpreadGrid* m_liste = nullptr;
    QPushButton* m_aktar = nullptr;
    QPushButton* m_anaSayfa = nullptr;
    QPushButton* m_sigortaAnaSayfa = nullptr;
    QPushButton* m_kontrolAc = nullptr;
    QPushButton* m_yazdir = nullptr;
    QPushButton* m_cikis = nullptr;
    tektek::TarayiciYeri m_tarayiciYeri;
    browser::WebBrowser* m_web = nullptr;

    tektek::KontrolCercevesi* m_kontrolCerceve = nullptr;
};

}  // namespace nuvri
