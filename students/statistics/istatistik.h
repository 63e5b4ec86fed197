// The Form 14 windows: istatistik1 (narrow, nine field/branch blocks, A4 portrait) and
// istatistik2 (wide, thirteen blocks, A4 landscape). Tick workplaces and field/branch pairs,
// "&Göster" lists the students that count and fills the count rows, "&Liste Al" builds the
// pivot and shows the layout.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "students/statistics/Form14Istatistigi.h"
#include "students/statistics/Form14Raporu.h"

namespace nuvri {

class IsaretResimCifti;

class Form14Penceresi : public BelgePenceresi {
    Q_OBJECT
public:
    grid::SpreadGrid* v1() const { return m_isletmeler; }
    grid::SpreadGrid* v2() const { return m_ogrenciler; }
    grid::SpreadGrid* v3() const { return m_alanlar; }
    grid::SpreadGrid* vaSpread1() const { return m_isletmeSayilari; }
    grid::SpreadGrid* vaSpread2() const { return m_ogrenciSayilari; }

    // "&Göster".
    void Goster();
    // "&Liste Al".
    void ListeAl();
    // The date the leaving rule compares with (today unless a test sets it).
    void setBugun(const QDate& bugun) { m_bugun = bugun; }

protected:
    Form14Penceresi(const QString& ad, bool genis, QWidget* ust);

private:
    QStringList isaretliIsletmeler() const;
    QList<AlanDalCifti> isaretliCiftler() const;
    void sayilariYaz(const Form14Sayilari& sayilar);
    void blokSiniri(int tiklanan);
    void sirala(const QList<int>& sutunlar);

    Form14Duzeni m_duzen;
    QDate m_bugun;
    bool m_yukleniyor = true;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_isletmeSayilari = nullptr;
    grid::SpreadGrid* m_ogrenciSayilari = nullptr;
};

class istatistik1 : public Form14Penceresi {
    Q_OBJECT
public:
    explicit istatistik1(QWidget* parent = nullptr);
};

class istatistik2 : public Form14Penceresi {
    Q_OBJECT
public:
    explicit istatistik2(QWidget* parent = nullptr);
};

} // namespace nuvri
