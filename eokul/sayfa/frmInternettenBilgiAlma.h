// The window of the in-browser e-Okul client: the embedded browser under a bar of buttons that
// log in to e-Okul (through MEBBİS, or on the e-Okul page itself) and open the reading windows
// for classes, students and attendance. At its first activation it loads the page map and
// connects through MEBBİS. It hands its browser to the shared automation object.
#pragma once

#include <QWidget>

#include <functional>

class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri::eokul {

class frmInternettenBilgiAlma : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Aktarim_Turu MEMBER Aktarim_Turu)
    Q_PROPERTY(bool IlkAcilistaBaglan MEMBER IlkAcilistaBaglan)
public:
    // `haritaYukle` loads the page map at the first activation (by default from the setting);
    // false when it could not be read (the reason in the argument).
    explicit frmInternettenBilgiAlma(QWidget* ust = nullptr, std::function<bool(QString*)> haritaYukle = {});
    ~frmInternettenBilgiAlma() override;

    int Aktarim_Turu = 0;  // read when the window first shows
    bool IsActive = false;
    // Whether the first showing loads the page map and connects through MEBBİS (off: the
    // window only shows, as when it is opened by name to be looked at).
    bool IlkAcilistaBaglan = true;

    browser::WebBrowser* webBrowser() const { return m_web; }
    QPushButton* CmdAnaSayfaMebbis() const { return m_mebbis; }
    QPushButton* cmdAnaSayfa() const { return m_eokulGiris; }
    QPushButton* cmdSinifBilgileri() const { return m_sinif; }
    QPushButton* cmdOgrenciBilgileri() const { return m_ogrenci; }
    QPushButton* cmdDevamsizlikBilgileri_Yeni() const { return m_devamOkul; }
    QPushButton* cmdDevamsizlikIsletme() const { return m_devamIsletme; }
    QPushButton* cmdCikis() const { return m_cikis; }

    // Connects through MEBBİS: the login dialog, then the login with the institution choice. A
    // failure the login could not foresee says that the connection cannot be made.
    void MebbisBaglan();
    // Opens the e-Okul login page, clicks its login picture and runs the page's support
    // scripts; the user then logs in on the page.
    void EOkulSayfasindanGiris();
    // Shrinks the browser area to one pixel (true) or gives it back its height (false).
    void SetWebBrowservisibility(bool isHide);

    // The two login frames, hidden from the start (nothing in the program shows them): a
    // MEBBİS login typed in the window, and an e-Okul login typed for the login page shown.
    QGroupBox* fraMebbisLogin() const { return m_fraMebbis; }
    QGroupBox* fraEOkulLogin() const { return m_fraEOkul; }
    // cmdMebbisLogin: both boxes filled, then the MEBBİS login with the institution choice.
    void cmdMebbisLogin_Click();
    // cmdEOkulLogin: the three boxes typed into the e-Okul login page shown (only at a ministry
    // host), then up to 15 s for the e-Okul main page. The browser's address afterwards. In both
    // typed logins an unforeseen failure says that the connection cannot be made, then why.
    QString logineOKULWebPageEOkul();

Q_SIGNALS:
    // The first showing's map load and connection are over (whatever their outcome).
    void IlkEtkinlesmeBitti();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void mebbisUzerindenBaglan();
    bool kurumIslemleri();
    bool sayfaAc(const char* anahtar, const QString& uyari, const char* beklenen = nullptr);
    void okumaPenceresi(const QString& ad, const QVariantMap& ozellikler = {});
    void sinifBilgileri();
    void ogrenciBilgileri();
    void devamsizlik(bool isletme);
    void ilerleme(int deger, int enCok);

    std::function<bool(QString*)> m_haritaYukle;
    bool m_etkinlesti = false;
    int m_gizliYukseklik = -1;
    QWidget* m_browserPic = nullptr;
    browser::WebBrowser* m_web = nullptr;
    QProgressBar* m_ilerleme = nullptr;
    QPushButton* m_mebbis = nullptr;
    QPushButton* m_eokulGiris = nullptr;
    QPushButton* m_sinif = nullptr;
    QPushButton* m_ogrenci = nullptr;
    QPushButton* m_devamOkul = nullptr;
    QPushButton* m_devamIsletme = nullptr;
    QPushButton* m_cikis = nullptr;
    QGroupBox* m_fraMebbis = nullptr;
    QLineEdit* m_mebbisKullanici = nullptr;
    QLineEdit* m_mebbisSifre = nullptr;
    QGroupBox* m_fraEOkul = nullptr;
    QLineEdit* m_eokulKullanici = nullptr;
    QLineEdit* m_eokulSifre = nullptr;
    QLineEdit* m_eokulKod = nullptr;
};

}  // namespace nuvri::eokul
