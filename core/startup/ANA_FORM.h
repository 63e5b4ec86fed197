// The main window "Kemru Nuvri Mesleki Eğitim Programı": the eleven menu tabs with their
// items, the toolbar (backup, change of school, exit), the menu bar of tools and the status
// bar. Its load runs the login (which runs the school selection first) and prepares the
// chosen school; from then on its event loop is the program's main loop.
#pragma once

#include "core/lib/FileHelpers.h"
#include "core/startup/MenuCalistir.h"

#include <QMainWindow>
#include <QMap>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace nuvri {

// The desktop's date-and-time and regional settings panels that "Tarih ve Saat" and
// "Bölgesel Ayarlar" try in turn.
QList<MasaustuAraci> TarihSaatAraclari();
QList<MasaustuAraci> BolgeselAyarAraclari();

class ANA_FORM : public QMainWindow {
    Q_OBJECT
public:
    explicit ANA_FORM(QWidget* parent = nullptr);

    // The load: the login with its school selection, then the chosen school's photo folders,
    // settings and rights. False when the user left at the login or the selection; the
    // caller then ends the program.
    bool Yukle();

    // Shows the tab (0 to 10) with the current-tab colours.
    void MenuSekmesiSec(int sekme);
    int SeciliSekme() const { return m_seciliSekme; }
    // The dispatcher for an item; the items' enabled state is refreshed afterwards, since a
    // window may have changed the settings that pick a window.
    MenuSonucu MenuCalistir(int sira);
    // Enables the items that have something to open, disables the others.
    void MenuDurumlariniGuncelle();

    // Toolbar: the change of school (login again for the new school's users) and the exit.
    void KurumDegistir();
    void CikisSor();

    QLabel* MENU_LBL(int sira) const { return m_ogeEtiketleri.value(sira); }
    QLabel* Menu_IMG(int sira) const { return m_ogeResimleri.value(sira); }
    QLabel* LBL_MENU(int sekme) const { return m_sekmeEtiketleri.value(sekme); }
    QFrame* FRA_MENU(int sekme) const { return m_cerceveler.value(sekme); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void AnaFormDuzenle();
    QWidget* menuBolumu();
    QWidget* sekmeSayfasi(int sekme);
    // The items of a page (or of a sub-tab page, added to `altSekmeler`).
    QWidget* ogeSayfasi(int sekme, int altSayfa, const QString& cerceveAdi, const QString& baslik,
                        QTabWidget* altSekmeler = nullptr);
    QWidget* ustBolum();
    void menuCubugu();
    void durumCubugu();
    // The chosen school after a login: labels, photo folders, settings and rights.
    void OturumuHazirla();
    bool Giris(bool okulSecildi);
    void sekmeUzerinde(int sekme);
    void sekmeRenkleri(int uzerindeki);
    void AracCalistir(const QString& ad);

    int m_seciliSekme = 0;
    QMap<int, QLabel*> m_ogeEtiketleri;
    QMap<int, QLabel*> m_ogeResimleri;
    QMap<int, QLabel*> m_sekmeEtiketleri;
    QMap<int, QFrame*> m_cerceveler;
    QMap<QObject*, int> m_ogeSiralari;          // item label or image -> item index
    QMap<QObject*, int> m_sekmeSiralari;        // tab label -> tab index
    QMap<QObject*, QString> m_araclar;          // toolbar and link labels -> tool name
    QStackedWidget* m_sayfalar = nullptr;
    QLabel* m_okulAdi = nullptr;
    QLabel* m_dersYili = nullptr;
    QLabel* m_yeniVersiyon = nullptr;
    QList<QLabel*> m_durumPanelleri;
};

}  // namespace nuvri
