// The lists of the grade entry window: the student list v3 its four tick grids select, its
// sort orders, the grade grid built from it, and the two working lists (Spr1) the combined
// Form 8 and the Form 8/a term sheets read. Rows are texts, column n at index n-1.
#pragma once

#include "core/settings/IsletmeKarti.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

namespace nuvri {

// Columns of the student list v3.
namespace puan_liste_sutunu {
inline constexpr int Numara = 1;
inline constexpr int SicilNo = 2;
inline constexpr int Adi = 3;
inline constexpr int Soyadi = 4;
inline constexpr int Sinif = 5;
inline constexpr int Yas = 6;
inline constexpr int Isletme = 7;
inline constexpr int Bolum = 8; // always empty
inline constexpr int Alan = 9;
inline constexpr int Dal = 10;
inline constexpr int Ogretmen = 11;
inline constexpr int Sayi = 11;
} // namespace puan_liste_sutunu

using ListeSatirlari = QList<QStringList>;

// The four filter lists: the ticked names of each tick grid, trimmed. The "Ayrılan Öğrenciler de
// çıksın." box lets the students with a leaving date in.
struct PuanSuzgeci {
    QStringList isletmeler;
    QStringList siniflar;
    QStringList alanlar;
    QStringList koordinatorler;
    bool ayrilanlar = false;
    bool bos() const
    {
        return isletmeler.isEmpty() && siniflar.isEmpty() && alanlar.isEmpty() && koordinatorler.isEmpty();
    }
};

// The tick grids' keys at window start.
QStringList OgrenciliIsletmeler();     // distinct non-empty workplace names
QStringList PuanSiniflari();           // distinct non-blank classes
QStringList PuanAlanlari();            // Alanlar by Alan_Adi
QStringList PuanKoordinatorleri();     // trimmed coordinators by name, each once ("" included)

// OgrenciListesiniYukle: the students the filters select, ordered by workplace; with a
// coordinator text only that coordinator's. Empty when every filter list is empty.
ListeSatirlari OgrenciListesiniYukle(const PuanSuzgeci& suzgec, const QString& koordinator = QString());

// The distinct (coordinator text, teacher's first name, surname) of the students the filters
// select, without a single-coordinator condition: the teachers the term sheets are mailed to.
struct KoordinatorUclusu {
    QString koordinator;
    QString adi;
    QString soyadi;
};
QList<KoordinatorUclusu> KoordinatorUcluleri(const PuanSuzgeci& suzgec);

// OgrenciListesiniSirala: mode 1 (workplace, field, branch, class, number, first name,
// surname), 3 (class, field, branch, workplace, number, first name, surname) or 4 (workplace,
// coordinator, field, branch, class, number, first name); ascending by text, ties keep their order.
QList<int> SiralamaSutunlari(int mod);
void OgrenciListesiniSirala(ListeSatirlari& liste, int mod);

// The grade grid's rows for the list, one per list row in list order, with the stored grades;
// `okunan` gets the stored grades as read (the grid's snapshot for the save).
ListeSatirlari PuanTablosunuDoldur(const ListeSatirlari& liste,
                                   QHash<QString, std::array<QString, 9>>* okunan = nullptr);

// The choices the working lists take from the print frame.
struct PuanBaskiSecenekleri {
    QString dersYili;        // wders_yili
    bool donem1 = true;      // opDonem1
    bool ayrilanlar = false; // Chk_Ayrilan
    QString mudur;           // the principal as loaded when the window opened
    QString koordMudur;      // the coordinator deputy principal as loaded then
};

// BirlesikListeyiHazirla: the combined Form 8's rows (14 columns).
ListeSatirlari BirlesikListeyiHazirla(const ListeSatirlari& liste, const PuanBaskiSecenekleri& secenek);

// DonemNotFisiListesiniHazirla: the term sheets' rows (17 columns), each list row's student
// looked up again by workplace, field and number.
ListeSatirlari DonemNotFisiListesiniHazirla(const ListeSatirlari& liste, const PuanBaskiSecenekleri& secenek);

// The workplace cards a list or a layout prints, each read once from its isletme_Bilgisi row
// (IsletmeKartiOku: no bank, no student counts) however many rows carry it.
class IsletmeOnbellegi {
public:
    const IsletmeKarti& kart(const QString& ad);
    // Reads the cards of those names not held yet in one pass (a whole list's workplaces).
    void oku(const QStringList& adlar);

private:
    QHash<QString, IsletmeKarti> m_kartlar;
};

// What the term sheets' rows are made of, read once for a whole list: the students of every
// listed number (in one pass), the workplace cards and the header texts. `hazirla` then makes
// the rows of any part of that list exactly as DonemNotFisiListesiniHazirla does, so that the
// mailing reads the data once for all its teachers.
class DonemNotFisiKaynagi {
public:
    DonemNotFisiKaynagi(const ListeSatirlari& liste, const PuanBaskiSecenekleri& secenek);
    ListeSatirlari hazirla(const ListeSatirlari& liste);

private:
    PuanBaskiSecenekleri m_secenek;
    QHash<QString, QList<QVariantList>> m_adaylar; // by trimmed number, by first name
    QString m_antet;
    QString m_donem;
    IsletmeOnbellegi m_isletmeler;
};

// "T.C. <place> <office> <school> MÜDÜRLÜĞÜ"
QString PuanAntetSatiri();

} // namespace nuvri
