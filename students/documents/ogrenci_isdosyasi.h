// "(Form 7) Öğrenci İş Dosyası" and "(Form 7/b) Öğrencilerin Günlük İşlemlerini Takip Formu":
// one window design — classes ticked, their students listed and ticked, one page per ticked
// student — printing the work file cover or the daily follow-up form.
#pragma once

#include "core/documents/BelgePenceresi.h"

namespace nuvri {

class SinifliOgrenciPenceresi : public BelgePenceresi {
    Q_OBJECT
public:
    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* v2() const { return m_siniflar; }

    // "&Göster": the students of every ticked class, by number.
    void Goster();
    // "&Liste Al": the window's layout in the preview.
    virtual void ListeAl() = 0;

protected:
    struct Tasarim {
        QString ad;
        QString baslik;
        SinifListesi siniflar;
        QString sinifIsaretDugmesi;
        QString ogrenciIsaretDugmesi;
    };
    SinifliOgrenciPenceresi(const Tasarim& tasarim, QWidget* parent);

private:
    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
};

class ogrenci_isdosyasi : public SinifliOgrenciPenceresi {
    Q_OBJECT
public:
    explicit ogrenci_isdosyasi(QWidget* parent = nullptr);
    void ListeAl() override;
};

class islem_takip_formu : public SinifliOgrenciPenceresi {
    Q_OBJECT
public:
    explicit islem_takip_formu(QWidget* parent = nullptr);
    void ListeAl() override;
};

} // namespace nuvri
