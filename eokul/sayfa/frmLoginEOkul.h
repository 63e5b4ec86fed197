// The e-Okul login dialog: either the boxes of a typed login (user name, password and the code
// shown in the page's picture) or, for a login the user makes on the page behind, one button
// "Giriş Yaptım". With `isMebbis` it first opens the MEBBİS login page in the browser (only at
// a ministry host). The typed values stay in memory for the program run, never written anywhere.
#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLineEdit;
class QPushButton;

namespace nuvri::browser {
class clsEOkul;
}

namespace nuvri::eokul {

class EOkulSayfaHaritasi;

// The login values of the program run (memory only).
struct EOkulGirisDegerleri {
    QString kullaniciAdi;
    QString sifre;
    QString girisKodu;
};
EOkulGirisDegerleri& EOkulGirisi();

class frmLoginEOkul : public QDialog {
    Q_OBJECT
public:
    frmLoginEOkul(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita, bool isManuel, bool isMebbis,
                  QWidget* ust = nullptr);

    // -1 while undecided, 0 confirmed, 1 cancelled.
    int Cancel = -1;
    bool isManuel() const { return m_manuel; }
    bool isMebbis() const { return m_mebbis; }

    QLineEdit* Txt_UserName() const { return m_kullanici; }
    QLineEdit* Txt_Password() const { return m_sifre; }
    QLineEdit* Txt_GirisKodu() const { return m_kod; }
    QPushButton* Cmd_Ok() const { return m_tamam; }
    QPushButton* Cmd_Exit() const { return m_iptal; }
    QPushButton* cmdGirisYaptim() const { return m_girisYaptim; }

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void ilkEtkinlesme();
    void tamam();
    void iptal();
    void girisYaptim();

    browser::clsEOkul& m_eokul;
    const EOkulSayfaHaritasi& m_harita;
    bool m_manuel;
    bool m_mebbis;
    bool m_etkinlesti = false;
    QFrame* m_frame1 = nullptr;
    QFrame* m_fraManuel = nullptr;
    QLineEdit* m_kullanici = nullptr;
    QLineEdit* m_sifre = nullptr;
    QLineEdit* m_kod = nullptr;
    QPushButton* m_tamam = nullptr;
    QPushButton* m_iptal = nullptr;
    QPushButton* m_girisYaptim = nullptr;
};

}  // namespace nuvri::eokul
