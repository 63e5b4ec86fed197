// The older single-window job notification ("Kemru SGK İşe Giriş Bildirgesi"): in its own
// embedded browser it fills SGK's job entry and job exit pages for one student at a time, from
// the student's address (with the constants of SABIT.MDB in place of flagged parts) and, for
// an exit, the insured days and earnings of the last two months. Its students come from its
// own selection window over any school of the year. The clerk checks and sends each page.
#pragma once

#include "jobnotice/eski/EskiBildirim.h"
#include "jobnotice/eski/EskiOgrenciSecimi.h"
#include "jobnotice/eski/IsBildirimSabitleri.h"
#include "jobnotice/tektek/KontrolCercevesi.h"
#include "jobnotice/tektek/TarayiciYeri.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}
namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri {

class Frm_IseGirisCikisIslemi : public QDialog {
    Q_OBJECT
public:
    explicit Frm_IseGirisCikisIslemi(QWidget* parent = nullptr);
    ~Frm_IseGirisCikisIslemi() override;

    // Runs the opening, then shows the window modally.
    int exec() override;
    // The opening: the browser bound, job entry chosen, the constants loaded, SGK's login page.
    void Form_Load();
    void IslemTuruYenile();
    // Makes sure the constants database exists and reads the constants (the program ends when
    // it can be neither found nor made).
    bool SabitleriYukle();

    // --- the buttons ------------------------------------------------------------------------
    void OpGiris_Click();
    void OpCikis_Click();
    void cmdAySec_Click();      // " Sigorta Dönemi Seç"
    void CmdOgrGoster_Click();  // "Öğrenci Seçimi"
    void CmdSabitler_Click();   // "Sabit Bilgiler"
    void CmdSifreGirisi_Click();// "Şifre Girişi"
    void CmdAktar_Click();      // "İşe Giriş İşlemi Yap" / "İşten Çıkış İşlemi Yap"
    void CmdAnaSayfa_Click();   // "Ana Sayfa"
    void CMD_KONTROL_Click();   // "Kontrol İşlemi"
    void CMD_BASLAT_Click();    // "Kontrol İşlemini Başlat"
    void CMD_LISTE_Click();     // "Yazdır" of the check
    void CmdCikis_Click();      // "Çıkış"


    QString islemTuru() const { return m_islemTuru; }
    const eski::IsBildirimSabitleri& sabitler() const { return m_sabitler; }
    grid::SpreadGrid* SpOgrenci() const { return m_liste; }
    grid::SpreadGrid* vaSpread1() const { return m_kontrolCerceve->izgara(); }
    browser::WebBrowser* WebBrowser1() const { return m_web; }
    QString Action;  // "PELVANOR" on a window a page opened

    // Shows the SGK login dialog; true when it was confirmed. Tests put their own in its place.
    std::function<bool(Frm_IseGirisCikisIslemi&)> girisGoster;

private:
    void TarayiciyiBagla();
    bool AnaSayfa();
    void baglantiHatasi();
    eski::EskiListeSatiri listeSatiri(int satir) const;
    bool tarihKontrolu(const QString& tarih);
    void sayfaSonucu(eski::EskiAdimSonucu sonuc);
    void sayfasinaGit(bool giris, int satir);
    void yeniPencere(browser::WebBrowser* yeni);

    QString m_islemTuru = QStringLiteral("G");
    eski::IsBildirimSabitleri m_sabitler;

    QRadioButton* m_giris = nullptr;
    QRadioButton* m_cikis = nullptr;
    QLabel* m_girisCikis = nullptr;
    QPushButton* m_aySec = nullptr;
    QLineEdit* m_secilenAy = nullptr;
    grid::SpreadGrid* m_liste = nullptr;
    QPushButton* m_ogrGoster = nullptr;
    QPushButton* m_sabitlerDugmesi = nullptr;
    QPushButton* m_sifre = nullptr;
    QPushButton* m_aktar = nullptr;
    QPushButton* m_anaSayfa = nullptr;
    QPushButton* m_kontrolAc = nullptr;
    QPushButton* m_cikisDugmesi = nullptr;
    tektek::TarayiciYeri m_tarayiciYeri;
    browser::WebBrowser* m_web = nullptr;

    tektek::KontrolCercevesi* m_kontrolCerceve = nullptr;
};

}  // namespace nuvri
