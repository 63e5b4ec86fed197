// The e-Bildirge upload window ("Kemru SGK İşe Giriş Bildirgesi"): SGK's e-Bildirge site in the
// embedded browser, the sign-in with the SGK login dialog, and "XML YÜKLE", which opens the
// file-transfer page and puts the file XMLDosya into its file field; the clerk then sends it
// from the page. With no file given, "XML YÜKLE" asks for one.
//
// The browser is made and the login page opened when the window is shown through exec().
#pragma once

#include "jobnotice/tektek/TarayiciYeri.h"

#include <QDialog>
#include <QString>

#include <functional>

class QGroupBox;
class QPushButton;

namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri {

class Frm_SGK_XML_Gonder : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString XMLDosya MEMBER XMLDosya)
    Q_PROPERTY(QString Action MEMBER Action)
public:
    explicit Frm_SGK_XML_Gonder(QWidget* parent = nullptr);

    QString XMLDosya;  // the file to put into the upload page, set by the opener
    QString Action;

    // Makes the browser and runs "Ana Sayfa", then shows the window modally.
    int exec() override;
    void Form_Load();

    void CmdAnaSayfa_Click();     // "Ana Sayfa"
    void CmdSifreGirisi_Click();  // "Şifre Girişi"
    void CmdAktar_Click();        // "XML YÜKLE"

    browser::WebBrowser* WebBrowser1() const { return m_web; }
    QGroupBox* FraWeb() const { return m_tarayiciYeri.cerceve(); }

    // Shows the SGK login dialog; true when it was confirmed. Tests put their own in its place.
    std::function<bool(Frm_SGK_XML_Gonder&)> girisGoster;

private:
    bool girisSayfasiAc();
    bool sayfadaMi(const QString& yol) const;
    bool bekle();
    void baglantiHatasi();

    tektek::TarayiciYeri m_tarayiciYeri;
    browser::WebBrowser* m_web = nullptr;
    QPushButton* m_anaSayfa = nullptr;
    QPushButton* m_sifre = nullptr;
    QPushButton* m_aktar = nullptr;
    QPushButton* m_cikis = nullptr;
};

}  // namespace nuvri
