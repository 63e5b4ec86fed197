// "İşyeri Öğrenci Değerlendirme Formu": tick classes and fields, list their students, tick
// students, and Act_Degerlendirme prints one form per ticked row, in grid order, with the
// student's and the workplace's particulars and the ratings left to be marked by hand.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "core/documents/IzgaraBelgesi.h"

class QCheckBox;

namespace nuvri {

class Act_Degerlendirme : public IzgaraBelgeIsleyicisi {
public:
    using IzgaraBelgeIsleyicisi::IzgaraBelgeIsleyicisi;

    static QString raporAdi() { return QStringLiteral("Act_Degerlendirme"); }
    static QString disaAktarmaAdi() { return QStringLiteral("DEGERLENDIRME_FORMU"); }

    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;
};

class ogrenci_degerlendirme : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogrenci_degerlendirme(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* v2() const { return m_siniflar; }
    grid::SpreadGrid* v3() const { return m_alanlar; }

    // "&Öğrenci Göster": the students of every ticked field and, within it, every ticked class.
    void OgrenciGoster();
    // "&Liste Al".
    void ListeAl();

private:
    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_ayrilan = nullptr;
};

} // namespace nuvri
