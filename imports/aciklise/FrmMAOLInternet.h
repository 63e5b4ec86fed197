// Updating open-high-school students from the ministry's open-high-school site: the user logs
// in on the site in the embedded browser, then the window looks the ticked students up one by
// one (by identity number) and copies their address, contact and identity data into the year's
// student table. The window is modeless and keeps its own connection to the year database for
// as long as it is open; a run can be stopped and resumed (the rows done are unticked).
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri::aciklise {

class FrmMAOLInternet : public QWidget {
    Q_OBJECT
public:
    explicit FrmMAOLInternet(QWidget* ust = nullptr);
    ~FrmMAOLInternet() override;

    // How the update of one student ended.
    enum class Sonuc { Guncellendi, Bulunamadi, KimlikNoYok, Durduruldu, Yazilamadi };

    grid::SpreadGrid* SpOgrenci() const { return m_grid; }
    browser::WebBrowser* WebBrowser1() const { return m_web; }
    QPushButton* CmdAnaSayfa() const { return m_anaSayfa; }
    QPushButton* CmdTekBilgiAl() const { return m_tek; }
    QPushButton* CmdTopluBilgiAl() const { return m_toplu; }
    QPushButton* CmdIsaret() const { return m_isaret; }
    QPushButton* CmdDurdur() const { return m_durdur; }
    QPushButton* CmdCikis() const { return m_cikis; }

    // Opens the start page (the single-sign-on login before the site); false, after its
    // message, when it cannot be reached.
    bool AnaSayfaAc();
    // Updates the student of grid row `satir` (from 1).
    Sonuc OgrenciGuncelle(int satir);
    void TekBilgiAl();
    void TopluBilgiAl();
    void Durdur();

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void ogrencileriListele();
    bool veritabaniHazir();
    // Starts a load and waits for it: false when it failed, was stopped or did not come
    // within the limit.
    bool sayfaYukle(const std::function<void()>& baslat);
    // Opens a page of the site; false unless the site shows that very page.
    bool sayfaAc(const QString& yol);
    bool ogeVar(const QString& id);
    QString etiket(const QString& id);
    QString satirAdi(int satir) const;
    void calisiyor(bool evet);

    std::optional<db::Database> m_db;
    QString m_girisSunucusu;
    QString m_sunucu;
    QString m_tcKimlikNo;
    bool m_dur = false;
    bool m_calisiyor = false;
    bool m_acildi = false;
    bool m_kapat = false;
    QString m_sonHata;
    grid::SpreadGrid* m_grid = nullptr;
    browser::WebBrowser* m_web = nullptr;
    QPushButton* m_anaSayfa = nullptr;
    QPushButton* m_tek = nullptr;
    QPushButton* m_toplu = nullptr;
    QPushButton* m_isaret = nullptr;
    QPushButton* m_durdur = nullptr;
    QPushButton* m_cikis = nullptr;
};

}  // namespace nuvri::aciklise
