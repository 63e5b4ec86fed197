// "Öğrenci Devamsızlıkları İşleme": one student's workplace and school codes for every month
// of the school year, two rows a month, saved in one run for every month that is not locked.
// Opened over the student record window, whose number, name, workplace and photo boxes it
// reads when it loads. It works on calendar months, leaves the insurance rows alone, and
// refuses workplace codes outside the student's job dates.
#pragma once

#include "attendance/entry/OgrenciDevamYili.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class frmOgrenciDevamsizlikIsleme : public QDialog {
    Q_OBJECT
public:
    enum Sutun {
        AySutunu = 1,
        TurSutunu = 2,
        IlkGunSutunu = 3,
        SonGunSutunu = 33,
        TopDevSutunu = 34,
        AyTopSutunu = 35,
        AyKoduSutunu = 36,
        YilKoduSutunu = 37,
        KilitKoduSutunu = 38,
    };

    explicit frmOgrenciDevamsizlikIsleme(QWidget* parent = nullptr);
    ~frmOgrenciDevamsizlikIsleme() override;

    grid::SpreadGrid* v1() const { return m_izgara; }
    // Whether the row is a school row (even rows; odd rows are the workplace rows).
    static bool cift(int satir);

    // --- the window's actions -------------------------------------------------------------
    // Takes the student from the owner's boxes and shows the school year (done when shown).
    void FormuDoldur();
    void KodlariYukle();
    void HucreDegisti(int satir, int sutun);
    bool Kaydet(); // "&Kaydet"
    void Cikis();  // "Çıkış": asks to save unsaved changes first
    void reject() override;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void arayuzuKur();
    std::vector<OgrenciYiliAyi> ekrandakiAylar() const;
    QString sahipMetni(const char* ad) const;

    QLineEdit* m_no = nullptr;
    QLineEdit* m_adi = nullptr;
    QLineEdit* m_soyadi = nullptr;
    QLineEdit* m_isletmesi = nullptr;
    QLabel* m_foto = nullptr;
    grid::SpreadGrid* m_izgara = nullptr;
    QPushButton* m_kayit = nullptr;
    QLabel* m_tarihNotu = nullptr;
    QTimer* m_zamanlayici = nullptr;
    QString m_anahtarNo;
    std::vector<OgrenciYiliAyi> m_okunan; // the year as last read: what a save compares with
    bool m_yuklendi = false;
};

} // namespace nuvri
