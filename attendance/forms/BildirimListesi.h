// The student lines of the attendance notification form (Form 10): which students of a
// coordinator teacher at which workplaces are listed, each line with the form's tracked-form
// barcode, and how the lines fall into groups of five on half pages.
//
// The builder keeps the public members the form window has always had, because the bulk
// duty-forms run drives the same object: it sets the teacher and `Isletmeler`, calls
// ogrencileri_goster, reads XSIRA and adds the filler rows. `Isletmeler` keeps its old text
// form, a list of quoted names separated by commas ('A','B''C',), which other code writes
// too; the names are taken out of it and reach the query as bound values, never as SQL.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <set>
#include <vector>

namespace nuvri {

// One line of the student grid SPR_OGRENCI (columns 1 to 11). A filler line has only its
// half-page number.
struct BildirimSatiri {
    QString numara;         // 1 Ogr_Numarasi
    QString adi;            // 2
    QString soyadi;         // 3
    QString sinif;          // 4
    QString koordinator;    // 5 Ogr_Koordinator_Ogretmen
    QString alan;           // 6 field, " / " and branch when there is one
    QString isletme;        // 7 workplace
    QString barkod;         // 8 the form's barcode; empty on filler lines
    int sayfaBolum = 1;     // 9 half-page number, 1 or 2
    QString ogretmenAdi;    // 10
    QString ogretmenSoyadi; // 11

    bool dolguMu() const { return numara.isEmpty() && adi.isEmpty() && soyadi.isEmpty() && barkod.isEmpty(); }
};

// A row of the workplace list: its tick and its name.
struct IsletmeSecimi {
    bool isaretli = false;
    QString ad;
};

// The order of names as the database compares them (Turkish, letter case ignored): names equal
// to SQL's "=" are one key.
struct BildirimAdSirasi {
    bool operator()(const QString& a, const QString& b) const;
};

// "'ad'" with the quotes inside the name doubled.
QString TirnakliAd(const QString& ad);
// The names of a quoted list ("'A','B''C'," gives A and B'C): doubled quotes undone, a
// trailing comma and blanks between the items allowed. Text outside quotes is ignored.
QStringList TirnakliListeAdlari(const QString& liste);

// Whether a teacher of this field takes part when these fields are chosen: the field is one
// of them exactly (compared trimmed, Turkish letter case ignored); a teacher without a field
// always takes part.
bool OgretmenAlaniSecili(const QString& ogretmenAlani, const QStringList& secilenAlanlar);

// Whether a student who left on this date (ddmmyyyy, dots allowed) is still listed in the
// month "yyyymm": no date, or a date whose year and month are not before the month.
bool AyrilisAyindaListelenir(const QString& ayrilisTarihi, const QString& ayAnahtari);

class DevamsizlikBildirimListesi {
public:
    // The members the bulk duty-forms run sets and reads (names as the form has them).
    QString Isletmeler;           // quoted names, comma separated (a trailing comma allowed)
    QString OGRETMEN_ADI_SOYADI;  // the teacher: first name, a blank, surname
    QString OGRETMEN_ADI;
    QString ogretmen_soyadi;
    bool EPOSTA_GONDER = false;
    int SAYFA_BOLUM = 1;  // half-page number of the current group of five
    int XSIRA = 0;        // place of the last listed line in its group, 0 when none was listed

    // "Ayrılan Öğrenciler Gösterilsin": students who left before the month are listed too.
    bool ayrilanlarGosterilsin = false;

    // The lines so far (the grid SPR_OGRENCI).
    std::vector<BildirimSatiri> satirlar;

    // Isletmeler := the ticked workplaces with a name, each quoted and followed by a comma;
    // empty text when none is ticked.
    void ISLETME_DOLDUR(const std::vector<IsletmeSecimi>& isletmeler);

    // Appends the students of the teacher at the workplaces of Isletmeler for the working
    // month, ordered by workplace and number; XSIRA restarts at 0, SAYFA_BOLUM runs on.
    // Each line gets the type "04" barcode of the teacher, its workplace and the month (the
    // code is looked up or allocated once per workplace and month). Returns the number of
    // lines added. Throws db::Error.
    int ogrencileri_goster();

    // For a run that lists many teachers: reads every student once, in the order
    // ogrencileri_goster lists them, and later calls take their lines from that read instead
    // of querying each time (the same lines in the same order). Throws db::Error.
    void OgrencileriBirKezOku();

    // Completes the last group of five with filler lines and moves on to the other half page
    // (nothing when XSIRA is 0), so the next workplace starts on a half page of its own.
    void DolguSatirlariEkle();

private:
    // Makes the line of a student row (the columns of the listing query) and appends it,
    // unless the student left before the month and such students are not listed.
    bool satirEkle(const QVariantList& kayit, const QString& ayAnahtari, const QDate& barkodTarihi);

    QHash<QString, QString> m_barkodlar; // by teacher, workplace and month
    // The one read: each teacher's students (by the trimmed teacher's name) in the listing's
    // order, each with its listing columns and trimmed workplace.
    struct OkunanOgrenci {
        QVariantList kayit;
        QString isletme;
    };
    bool m_birKezOkundu = false;
    std::map<QString, std::vector<OkunanOgrenci>, BildirimAdSirasi> m_ogretmenOgrencileri;
    // The trimmed names of the last Isletmeler text the one read was filtered by.
    QString m_sonIsletmeler;
    std::set<QString, BildirimAdSirasi> m_sonIsletmeAdlari;
};

} // namespace nuvri
