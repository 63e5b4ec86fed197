// The two leave petitions: the excuse leave petition (Form 9) and the paid holiday leave
// petition (Form 9/a), each printed from its own window and, for the student on screen, from
// the student record window. The handlers take the windows' values as plain inputs.
#pragma once

#include "core/documents/IzgaraBelgesi.h"
#include "platform/report/ReportHandler.h"

#include <QDate>
#include <QString>

class QWidget;

namespace nuvri {

// Export name of the Form 9 layouts, and of the Form 9/a layouts.
inline QString MazeretDilekcesiDisaAktarmaAdi() { return QStringLiteral("OGRENCI_MAZERETIZIN_DILEKCESI"); }
inline QString IzinDilekcesiDisaAktarmaAdi() { return QStringLiteral("OGRENCI_IZIN_DILEKCESI"); }

// The addressee line of a petition that goes to the school: the school's report name, a
// blank and "MÜDÜRLÜĞÜNE".
QString OkulMudurluguneHitap();

// "05.03.2024-07.03.2024": the two days with a hyphen and no blanks.
QString IzinTarihAraligi(const QDate& baslama, const QDate& bitis);

// The text of a box of the window `sahip` (a line edit's text or a combo box's current text)
// found by object name; empty when there is no such box.
QString SahipKutusuMetni(const QWidget* sahip, const QString& ad);

// Form 9 from its window: one page per ticked student of the grid, addressed to the
// workplace or to the school.
class Act_Ogrenci_MazeretDilekcesi : public IzgaraBelgeIsleyicisi {
public:
    struct Girdiler {
        bool okulaVerilecek = false;  // "Okula Verilecek" rather than "İşletmeye Verilecek"
        QString tarih;                // the approval date as typed
        QDate baslama;
        QDate bitis;
        QString gun;
        QString saat;
    };

    Act_Ogrenci_MazeretDilekcesi(const grid::SpreadGrid& ogrenciler, Girdiler girdiler);
    static QString raporAdi() { return QStringLiteral("Act_Ogrenci_MazeretDilekcesi"); }

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    Girdiler m_girdiler;
};

// What the student record window gives the petitions it prints for the student on screen.
struct KayitDilekceGirdileri {
    QString numara;     // wogrenci_numarasi
    QString adi;        // wogrenci_adi
    QString soyadi;     // wogrenci_soyadi
    QString sinif;      // CMB_sinifi
    QString isletme;    // Combo3
    QString belgeTarihi;  // txt_belgetarihi
    QString gun;        // izin_gunu
    QString saat;       // Text8
    QString baslama;    // baslama
    QString bitis;      // bitis

    // The boxes of the record window `kayitPenceresi`.
    static KayitDilekceGirdileri oku(const QWidget* kayitPenceresi);
};

// Form 9 for the student of the record window: always addressed to the school.
class Act_Ogrenci_MazeretDilekcesi_OgrBaz : public report::ReportHandler {
public:
    explicit Act_Ogrenci_MazeretDilekcesi_OgrBaz(KayitDilekceGirdileri girdiler);
    static QString raporAdi() { return QStringLiteral("Act_Ogrenci_MazeretDilekcesi_OgrBaz"); }
    void reportStart(report::Report& rapor) override;

private:
    KayitDilekceGirdileri m_girdiler;
};

// Form 9/a from its window.
class Act_Ogrenci_IzinDilekcesi : public report::ReportHandler {
public:
    struct Girdiler {
        QString numara;       // wno
        QString adSoyad;      // wadsoyad
        QString sinif;        // wsinif
        QString ustaOgretici; // usta_ogretici, printed as typed
        bool veliOnayi = true;  // "Veli Onayı Çıksın"
        QString isletme;      // wisletme_adi
        QString neden;        // TXT_IZIN_NEDENI
        QString tarih;        // wtarih
        QString gun;          // izin_gunu
        QString baslama;
        QString bitis;
    };

    explicit Act_Ogrenci_IzinDilekcesi(Girdiler girdiler);
    static QString raporAdi() { return QStringLiteral("Act_Ogrenci_IzinDilekcesi"); }
    void reportStart(report::Report& rapor) override;

private:
    Girdiler m_girdiler;
};

// Form 9/a for the student of the record window: no reason, the parent's block always.
class Act_Ogrenci_IzinDilekcesi_Baz : public report::ReportHandler {
public:
    explicit Act_Ogrenci_IzinDilekcesi_Baz(KayitDilekceGirdileri girdiler);
    static QString raporAdi() { return QStringLiteral("Act_Ogrenci_IzinDilekcesi_Baz"); }
    void reportStart(report::Report& rapor) override;

private:
    KayitDilekceGirdileri m_girdiler;
};

}  // namespace nuvri
