// The users-and-rights window "Kullanıcı Hakları": the users of the school year, each user's
// entry and write right per main-menu item, new users, password changes and deletions.
// Every change is refused without the write right of the menu item that opened the window.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Form_Kullanici1 : public QDialog {
    Q_OBJECT
public:
    explicit Form_Kullanici1(QWidget* parent = nullptr);

    QListWidget* LstKullanici() const { return m_liste; }
    grid::SpreadGrid* Sp1() const { return m_sp1; }
    QPushButton* CmdKaydet() const { return m_kaydet; }
    QPushButton* cmdYeniKullanici() const { return m_yeni; }
    QPushButton* cmSifreDegistir() const { return m_sifre; }
    QPushButton* Cmd_Sil() const { return m_sil; }
    QPushButton* cmdTumGiris() const { return m_tumGiris; }
    QPushButton* cmdTumDegisiklik() const { return m_tumDegisiklik; }
    QPushButton* Command1() const { return m_menuListesi; }
    QPushButton* Cikis() const { return m_cikis; }

    // The two entries of a new password, as the password window handed them over.
    QString YeniSifre1;
    QString Yenisifre2;

    void FormYukle();
    void KullaniciListesiDoldur(const QString& secilecek);
    void HakTablosuDoldur();
    QString SeciliKullanici() const;

    bool CmdKaydet_Click();
    void cmdYeniKullanici_Click();
    void cmSifreDegistir_Click();
    void Cmd_Sil_Click();
    void cmdTumGiris_Click();
    void cmdTumDegisiklik_Click();
    void Command1_Click();
    void Cikis_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void sifreleriSor();
    void tumunuIsaretle(int kolon, QPushButton* dugme, const QString& ver, const QString& al);
    bool cikabilirMi();

    QListWidget* m_liste = nullptr;
    grid::SpreadGrid* m_sp1 = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_yeni = nullptr;
    QPushButton* m_sifre = nullptr;
    QPushButton* m_sil = nullptr;
    QPushButton* m_tumGiris = nullptr;
    QPushButton* m_tumDegisiklik = nullptr;
    QPushButton* m_menuListesi = nullptr;
    QPushButton* m_cikis = nullptr;
    bool m_yazmaHakki = false;  // the write right of the item that opened the window
    bool m_dolduruluyor = false;
    bool m_yuklendi = false;
};

}  // namespace nuvri
