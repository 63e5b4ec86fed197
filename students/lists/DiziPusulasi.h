// "İşe Giriş Bildirgesi - Dizi Pusulası": the roster sent with the SGK job entry notification,
// the students of a field (and class) split into first-time ("İ") and repeated ("T") entrants,
// 35 numbered rows a page, on plain paper or on the pre-printed stationery.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "core/documents/IzgaraBelgesi.h"

class QComboBox;
class QRadioButton;

namespace nuvri {

inline constexpr int kDiziSayfaSatiri = 35;

// The seven boxes of the SGK workplace registration number, cut by position from the number
// with its dashes and blanks taken out; a shorter number leaves the later boxes empty.
QStringList SicilNoParcalari(const QString& kurumNumarasi);

// How the two groups are printed: side by side on the same pages, or the first-time entrants
// first and the repeated ones on pages of their own.
enum class DiziTarafi { AyniForm, FarkliForm };

struct DiziBasligi {
    QString isveren;
    QString adres;
    QString alan;
    QString sinif;
    QString tarih;
};

// The rows of the first pass: side by side at least one page and as many rows as the longer
// group; on separate forms the first-time entrants; rounded up to whole pages.
int DiziSatirSayisi(int ilk, int tekrar, DiziTarafi taraf);

// Both layouts: `v1` the first-time entrants, `v2` the repeated ones (number, first name,
// surname, SGK number).
class Ar_DiziPusulasi : public report::ReportHandler {
public:
    Ar_DiziPusulasi(const grid::SpreadGrid& v1, const grid::SpreadGrid& v2, DiziBasligi baslik,
                    DiziTarafi taraf, bool matbu = false);

    static QString raporAdi() { return QStringLiteral("Ar_DiziPusulasi"); }
    static QString matbuRaporAdi() { return QStringLiteral("Act_DiziPusulasiMatbu"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    void yarim(report::Report& rapor, const grid::SpreadGrid* izgara, int yan);

    const grid::SpreadGrid& m_ilk;
    const grid::SpreadGrid& m_tekrar;
    DiziBasligi m_baslik;
    DiziTarafi m_taraf;
    bool m_matbu;
    bool m_ikinciGecis = false;
    int m_yazilacak = 0;
    int m_satir = 1;
};

class dizi_pusulasi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit dizi_pusulasi(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ilk; }
    grid::SpreadGrid* v2() const { return m_tekrar; }
    QLineEdit* girisTarihi() const { return m_girisTarihi; }

    // "&Öğrenci Göster": both groups of the chosen field and class.
    void OgrenciGoster();
    // "&Liste Al".
    void ListeAl();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void girisTarihiniTamamla();

    QComboBox* m_alan = nullptr;
    QComboBox* m_sinif = nullptr;
    QLineEdit* m_girisTarihi = nullptr;
    QList<QRadioButton*> m_siralar;
    grid::SpreadGrid* m_ilk = nullptr;
    grid::SpreadGrid* m_tekrar = nullptr;
    QLineEdit* m_tarih = nullptr;
    QRadioButton* m_duz = nullptr;
    QRadioButton* m_matbu = nullptr;
    QRadioButton* m_ayniForm = nullptr;
    QRadioButton* m_farkliForm = nullptr;
    QLineEdit* m_okulAdi = nullptr;
    QLineEdit* m_adres1 = nullptr;
    QLineEdit* m_adres2 = nullptr;
    QLineEdit* m_mudur = nullptr;
};

} // namespace nuvri
