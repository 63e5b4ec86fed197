// "İşletme Listesi": the public and private workplaces with their staff, their students by
// gender and their district, sorted by name or district, printed with totals per kind.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "platform/report/ReportHandler.h"

class QRadioButton;

namespace nuvri {

namespace isletme_listesi_sutunu {
inline constexpr int Adi = 1;
inline constexpr int Tipi = 2;
inline constexpr int Personel = 3;
inline constexpr int Ogrenci = 4;
inline constexpr int Kiz = 5;
inline constexpr int Erkek = 6;
inline constexpr int Semt = 7;
} // namespace isletme_listesi_sutunu

class isletme_listesi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit isletme_listesi(QWidget* ust = nullptr);

    grid::SpreadGrid* v1() const { return m_liste; }
    grid::SpreadGrid* v2() const { return m_turler; }

    // "&İşletme Göster": the workplaces of the ticked kinds, public ones first.
    void IsletmeGoster();
    // By name ("Ad'a göre") or else by district.
    void Sirala();
    // "&Liste Al": sorts, then shows the layout.
    void ListeAl();
    void cikis() { reject(); }

private:
    grid::SpreadGrid* m_turler = nullptr;
    grid::SpreadGrid* m_liste = nullptr;
    QRadioButton* m_adaGore = nullptr;
};

// Act_IsletmeListesi over the window's list grid.
class Act_IsletmeListesi : public report::ReportHandler {
public:
    explicit Act_IsletmeListesi(const grid::SpreadGrid& liste) : m_liste(liste) {}

    static QString raporAdi() { return QStringLiteral("Act_IsletmeListesi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("ISLETME_LISTESI"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    const grid::SpreadGrid& m_liste;
    int m_satir = 1;
    int m_sira = 0;
};

} // namespace nuvri
