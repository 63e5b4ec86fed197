// The student picker "Öğrenci Seçimi": the students of the year database under a first
// letter, or those of one field of study; the choice goes into seciliOgrenci(). The window
// stays loaded between uses (hidden, not closed), so its order choice and search texts
// persist: callers use the one instance of AdSoyadSecPenceresi().
//
// Letter mode: set SearchStr, clear OGR_BOLUM_OGRENCILER, FillOgrSpread, exec, read
// seciliOgrenci(). Field mode: set OGR_BOLUM_OGRENCILER and Ogr_Bolumu, show, FillOgrSpread.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_AdSoyadSec : public QDialog {
    Q_OBJECT
public:
    explicit Frm_AdSoyadSec(QWidget* parent = nullptr);

    // The first letter of the first names to list, "*" for every student.
    const QString& SearchStr() const { return m_searchStr; }
    void setSearchStr(const QString& harf) { m_searchStr = harf; }
    // True lists the students of the field Ogr_Bolumu instead.
    bool OGR_BOLUM_OGRENCILER() const { return m_bolumModu; }
    void setOGR_BOLUM_OGRENCILER(bool bolum) { m_bolumModu = bolum; }
    const QString& Ogr_Bolumu() const { return m_bolum; }
    void setOgr_Bolumu(const QString& bolum) { m_bolum = bolum; }

    // The window's last choice ("0" and empty names after a pick with nothing to pick).
    const QString& Ogr_No() const { return m_ogrNo; }
    const QString& Ogr_Adi() const { return m_ogrAdi; }
    const QString& Ogr_Soyadi() const { return m_ogrSoyadi; }

    // The student record window's letter tabs, which Tab and Shift+Tab step through in
    // letter mode; the import grid that "Eşleşmeyi Kaldır" works on. Either may be null.
    void setHarfSekmeleri(QTabBar* sekmeler);
    void setAktarimIzgarasi(grid::SpreadGrid* izgara);

    grid::SpreadGrid* vaSpr_Ogr() const { return m_izgara; }
    QLineEdit* Txt_SearchAdi(int index) const { return m_arama.at(static_cast<size_t>(index)); }
    QRadioButton* Opt_Adi_Soyad(int index) const { return m_siralama.at(static_cast<size_t>(index)); }
    QPushButton* Command5() const { return m_tamam; }
    QPushButton* Command12() const { return m_cikis; }
    QPushButton* cmd_temizle() const { return m_temizle; }

    // Fills the grid from the properties; a call while a fill runs is ignored.
    void FillOgrSpread();
    // Box 0 searches first names, box 1 surnames: the first row that begins with the typed
    // text (letter case counts) becomes the active row.
    void OgrenciAra(int kutu);
    // "&Tamam", "Çı&kış" and "Eşleşmeyi Kaldır".
    void Tamam();
    void Cikis();
    void EslesmeyiKaldir();
    // Tab (geri: Shift+Tab) in letter mode: the record window's next (previous) letter tab,
    // unless it is the last (first), and the list again. False when the key is not the
    // picker's to handle.
    bool HarfSekmesiDegistir(bool geri);

Q_SIGNALS:
    // A student was chosen: the record window shows this number.
    void ogrenciSecildi(const QString& numara);
    // The window was hidden or closed: the record window's letter index is closed.
    void fihristKapandi();

protected:
    bool eventFilter(QObject* izlenen, QEvent* olay) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* olay) override;
    void hideEvent(QHideEvent* olay) override;

private:
    void sonSecimiSifirla();

    grid::SpreadGrid* m_izgara = nullptr;
    std::array<QLineEdit*, 2> m_arama{};
    std::array<QRadioButton*, 2> m_siralama{};
    QPushButton* m_tamam = nullptr;
    QPushButton* m_cikis = nullptr;
    QPushButton* m_temizle = nullptr;
    QPointer<QTabBar> m_harfSekmeleri;
    QPointer<grid::SpreadGrid> m_aktarimIzgarasi;

    QString m_searchStr = QStringLiteral("*");
    bool m_bolumModu = false;
    QString m_bolum;
    QString m_ogrNo;
    QString m_ogrAdi;
    QString m_ogrSoyadi;
    bool m_dolduruluyor = false;
    bool m_sekmeIsleniyor = false;
};

// The program's one student picker, made at its first use.
Frm_AdSoyadSec& AdSoyadSecPenceresi();

}  // namespace nuvri
