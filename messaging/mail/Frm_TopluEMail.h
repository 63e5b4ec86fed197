// The bulk mail window "E-MAİL GÖNDER": one message per ticked row of its grid, each with the
// row's file attached, through the school's SMTP account or the maker's mail service.
//
// The opener empties the grid vaSpread1, adds one row per recipient (column 3 name, 4
// address, 5 file path, 6 subject; the rows arrive unticked) and shows the window modally.
// Column 1 shows each row's state (Resim), column 2 is the send tick. After a run in which
// every row went, the window closes itself two seconds later; after a run with a failed row
// it stays open until the user closes it, so the reasons in its status list can be read.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;

namespace nuvri {

namespace grid {
class SpreadGrid;
}

class clsSendMAilTLS;

class Frm_TopluEMail : public QDialog {
    Q_OBJECT
public:
    // The pictures of column 1.
    enum Resim { Gonderiliyor = 1, Gonderilemedi = 2, Gonderildi = 3 };

    explicit Frm_TopluEMail(QWidget* parent = nullptr);
    ~Frm_TopluEMail() override;

    grid::SpreadGrid* vaSpread1() const { return m_izgara; }
    int gonderilenSayisi() const { return m_gonderilen; }
    int toplamSayisi() const { return m_toplam; }

    // How long the window waits after a run in which nothing failed before it closes.
    static constexpr int kKapanmaBeklemesiMs = 2000;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int sonuc) override;

private:
    void tumunuIsaretle(bool isaretli);
    void gonder();
    void TopluGonder();
    void servisleGonder(int satir);
    void durumaEkle(const QString& metin);
    void sayilariGoster();
    void dosyayiAc(int satir);

    grid::SpreadGrid* m_izgara = nullptr;
    QPushButton* m_gonder = nullptr;
    QPushButton* m_cikis = nullptr;
    QWidget* m_aciklama = nullptr;
    QLabel* m_gonderilenYazisi = nullptr;
    QLabel* m_toplamYazisi = nullptr;
    QListWidget* m_durum = nullptr;
    QProgressBar* m_ilerleme = nullptr;

    clsSendMAilTLS* m_posta = nullptr;
    bool m_servis = false; // the maker's mail service instead of SMTP
    int m_satir = 0;       // the row being sent
    int m_toplam = 0;
    int m_gonderilen = 0;
    bool m_hataVar = false;
    bool m_dur = false;
};

} // namespace nuvri
