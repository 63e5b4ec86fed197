// Deleting a student and changing his number or names. A student is keyed by texts: his number
// and names in the year database, his TC identity number in the insurance, contribution and
// earlier-workplace rows. Both cascades carry the change into every table that holds those
// texts, in one transaction per student: a failure leaves every table (and the photo) as it was.
//
// Numbers repeat under other names, so the rows that hold only a number (grades `Puanlar`, one
// row per number, and the extra coordinators `TblAtananKoord`) follow the student only when no
// other student keeps that number; the TC-keyed rows follow his TC number, never his number.
// Texts are compared trimmed and without regard to letter case, as the database compares them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri {

struct OgrenciAnahtari {
    QString numara;
    QString adi;
    QString soyadi;
};

// How the student row is found.
enum class OgrenciEslesmesi {
    Kirpilmis, // trimmed number and names (the record window's boxes)
    Kayitli,   // the number and names exactly as stored (Null as empty), as a list read them
};

struct OgrenciSilmeSonucu {
    bool silindi = false;     // his student row went, and his other rows with it
    QString hata;             // a database failure: nothing was deleted
    QStringList silinenTcler; // the TC numbers whose rows and photo went
};

// What the declaration's deletion of students without a class does otherwise than the record
// window's delete.
struct OgrenciSilmeAyari {
    bool oncekiIsyerleriKalsin = false; // his Ogrenci_OncekiIsyerleri rows stay
    // His attendance rows go by his number alone, whatever names they carry, once no remaining
    // student keeps the number: months are read by number, so a row under an old spelling of
    // his name would otherwise pass to the next student given the number.
    bool devamNumarayla = false;
};

// Deletes the student rows that match, then his attendance rows (trimmed number and names),
// the Ogrenci_SGK, Ogrenci_OncekiIsyerleri and OgrenciKatkiPaylari rows of each of their TC
// numbers that no remaining student holds, and the Puanlar and TblAtananKoord rows of the
// number when no remaining student keeps it; after the commit the ".jpg" photo of each such TC
// number. A student row that is not found deletes nothing at all.
OgrenciSilmeSonucu OgrenciSil(const OgrenciAnahtari& ogrenci, OgrenciEslesmesi eslesme,
                              OgrenciSilmeAyari ayar = {});

// The locked months whose rows deleting the student would take: his Ogrenci_SGK rows in months
// the month table locks (AsgariUcret_Kilit of the school year's positions 1 to 14) and his
// OgrenciKatkiPaylari rows in payroll periods locked in Kurum.mdb (KatkiPaylariKurumlari), each
// as yyyymm, in order. Only the TC numbers OgrenciSil would clear count (those no other student
// holds); a student that is not found has none. Reads only; throws db::Error.
struct SilmeKilitleri {
    QList<int> sigortaAylari;
    QList<int> katkiAylari;
    bool bos() const { return sigortaAylari.isEmpty() && katkiAylari.isEmpty(); }
};
SilmeKilitleri OgrenciSilmeKilitleri(const OgrenciAnahtari& ogrenci, OgrenciEslesmesi eslesme);

// "Ekim 2026, Kasım 2026" for months given as yyyymm.
QString KilitliAyMetni(const QList<int>& aylar);

// One student of a deletion with what it would take from locked months; `ogrenci` names him
// in a question about several ("42 - Ali Yılmaz").
struct KilitliSilme {
    QString ogrenci;
    SilmeKilitleri kilitler;
};

// The question asked before deleting students whose rows of locked months would go: one
// student ("Bu öğrencinin kilitli aylarda (Ekim 2026) bildirilmiş sigorta kayıtları var.") or
// the students and their months; empty when nothing locked would go.
QString KilitliSilmeSorusu(const QList<KilitliSilme>& silinecekler);

// Asks that question (Yes/No, No the default) before anything is deleted. True when the
// deletion may go on: nothing locked would go, or the clerk answered Yes. `oku` gives the
// students (OgrenciSilmeKilitleri of each); a database failure while it reads is told, and
// nothing is to be deleted then.
bool KilitliAylarSilinsinMi(const std::function<QList<KilitliSilme>()>& oku);

struct NumaraDegisimiSonucu {
    enum class Durum { Degisti, Bulunamadi, Hata };
    Durum durum = Durum::Bulunamadi;
    QString hata; // Hata: why nothing changed
    bool degisti() const { return durum == Durum::Degisti; }
};

// Rewrites the first student row whose trimmed number and names equal `eski` with the new
// number (padded to 10 characters in front; a longer one as typed) and names (trimmed), every
// attendance row of the old number and names with the same three values (one statement, so a
// change of letter case alone is carried too), the number copy of the Ogrenci_SGK and
// Ogrenci_OncekiIsyerleri rows of his TC number, and the number of his Puanlar and
// TblAtananKoord rows when no other student keeps the old number. All or nothing.
NumaraDegisimiSonucu OgrenciBilgileriniDegistir(const OgrenciAnahtari& eski,
                                                const OgrenciAnahtari& yeni);

// Whether a student other than `kendisi` (trimmed number and names) has the number: one of
// NumaraKarsiliklari (so 007 is taken when 7 exists).
bool NumaraBaskaOgrencide(const QString& numara, const OgrenciAnahtari& kendisi);

// The stored numbers (trimmed) that make a new number taken: the trimmed text as typed and,
// for a text that starts with a digit, its leading number written plainly.
QStringList NumaraKarsiliklari(const QString& numara);

} // namespace nuvri
