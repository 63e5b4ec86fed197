// One print of the contract: the pages that are the same for every student run once, then for
// every ticked student of the window's grid the set of pages the options ask for, the student's
// own pages run with ISLEM_ROW = the row and the common ones copied in.
#pragma once

#include "contracts/contract/SozlesmeBilgileri.h"
#include "core/documents/IzgaraBelgesi.h"

#include <QHash>
#include <QString>

namespace nuvri::grid {
class SpreadGrid;
}
namespace nuvri::report {
class Collector;
}

namespace nuvri {

struct SozlesmeGirdileri {
    QString listeTarihi;    // printed on the signature pages
    QString sozlesmeTarihi; // the start date of the front page
    SozlesmeSecenekleri secenekler;
};

class SozlesmeBaskisi {
public:
    SozlesmeBaskisi(const grid::SpreadGrid& izgara, SozlesmeGirdileri girdiler);

    // The layouts of a student's set, each once.
    QStringList duzenler() const;
    // Runs the common pages of the set once (a new print runs them again, and reads the
    // students anew).
    void ortakSayfalariHazirla();
    // Appends the student's set for the grid row.
    void ogrenciSayfalariniEkle(int satir, report::Collector& toplayici);
    // The whole print without a preview: the common pages, then the set of every ticked row.
    void tumunuEkle(report::Collector& toplayici);

private:
    const grid::SpreadGrid& m_izgara;
    SozlesmeGirdileri m_girdiler;
    QList<SozlesmeSayfasi> m_sira;
    BaskiDuzenleri m_duzenler{QStringLiteral("contracts")};
    QHash<QString, report::Document> m_ortak;
    // The students of the print's rows, read at the first student's front page.
    CalismaOgrencileri m_ogrenciler;
};

} // namespace nuvri
