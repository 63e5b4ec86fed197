// "Açık Liseden Öğrenci Aktarımı": the open-high-school program's folder, school, year and
// term; its students in a tick grid; the ticked ones added to the year with each success and
// refusal listed.
#pragma once

#include <QDialog>

// Declares the dialog that takes students over from the open-high-school program. Its line, lists,
// grids and labels are private pointers, null until they are set, that callers reach through
// accessors. The methods named after a control and an event, and the ones that fill, show and
// save, are public, so a caller can run them directly. The source folder, the school, the year and
// the term are the inputs the student grid depends on.
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class IsaretResimCifti;

class Frm_AcikLisedenOgrenciAl : public QDialog {
    Q_OBJECT
public:
    explicit Frm_AcikLisedenOgrenciAl(QWidget* parent = nullptr);

    // The accessors hand out the live widgets, not copies, so a change made through one shows in
    // the dialog at once.
    QLineEdit* PathDir() const { return m_yol; }
    QComboBox* CmbOkul() const { return m_okul; }
    QComboBox* CmbDersYili() const { return m_yil; }
    QComboBox* CmbDonemler() const { return m_donem; }
    grid::SpreadGrid* SpAktarilan() const { return m_ogrenciler; }
    grid::SpreadGrid* SpAktarim() const { return m_aktarim; }
    grid::SpreadGrid* SpSonuclar() const { return m_sonuclar; }
    QLabel* LblAktarilan() const { return m_aktarilan; }
    QLabel* LblHata() const { return m_hata; }
    QToolButton* picSelect() const;
    QToolButton* picDeselect() const;

    // The controls' events.
    void PathDir_Change(const QString& klasor);
    void OkulListesiDoldur();
    void DonemListesiDoldur();
    void picSelect_Click();
    void picDeselect_Click();
    void AcikLiseOgrencileriGoster();
    void AcikLiseOgrencileriKaydet();

protected:
    // Qt calls this only for objects the filter was installed on; returning true keeps the event
    // from reaching them.
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QString ogrenciDosyasi() const;
    bool secimTamam();
    void sonucSatiri(grid::SpreadGrid& g, const QString& metin, const QColor& renk);

    QLineEdit* m_yol = nullptr;
    QPushButton* m_gozat = nullptr;
    QComboBox* m_okul = nullptr;
    QComboBox* m_yil = nullptr;
    QComboBox* m_donem = nullptr;
    IsaretResimCifti* m_secimler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_aktarim = nullptr;
    grid::SpreadGrid* m_sonuclar = nullptr;
    QLabel* m_aktarilan = nullptr;
    QLabel* m_hata = nullptr;
    QString m_sabitDosyasi;
};

} // namespace nuvri
