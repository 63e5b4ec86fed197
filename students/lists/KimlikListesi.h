// "Öğrenci Kimlik No Listesi": the students of the ticked classes with their identity and SGK
// numbers, printed as a list grouped by class and numbered from 1 within each class. Every
// listed row prints; the student grid has no tick column.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "core/documents/IzgaraBelgesi.h"
#include "students/lists/ListeIzgarasi.h"

namespace nuvri {

// The window's own columns after the list grid's.
namespace kimlik_sutunu {
constexpr int Kimlik = 8;
constexpr int SgkNo = 9;
} // namespace kimlik_sutunu

// The list layout: one record per row of the grid, numbered from 1 again whenever the class
// differs from the previous row's (a class met again after another, or an empty row typed
// with Enter, starts a new group).
class Act_SaglikKarnesi : public report::ReportHandler {
public:
    explicit Act_SaglikKarnesi(const grid::SpreadGrid& ogrenciler);

    static QString raporAdi() { return QStringLiteral("Act_SaglikKarnesi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("SAGLIK_KARNESI_LISTESI"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    IsaretliSatirOkuyucu m_okuyucu;
    int m_sonraki = 1;
    int m_sira = 0;
    QString m_oncekiSinif;
};

class ogrenci_saglik_karnesi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogrenci_saglik_karnesi(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* v2() const { return m_siniflar; }

    // "&Öğrenci Göster": the students of every ticked class, by first name.
    void OgrenciGoster();
    // "&Liste Al": the list in the preview.
    void ListeAl();

private:
    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
};

} // namespace nuvri
