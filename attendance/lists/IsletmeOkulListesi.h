// The month's attendance as a day grid: the list by workplace (the students of each ticked
// workplace, with excused, unexcused and total days, a page per workplace, mailed to each
// workplace as a PDF) and the list of the month (every student with a row for the month, one
// total). The rules of the cells, the filter, the presence marks kept in DVM_BLD_ISARET.INI,
// and the two layouts' handlers live here; the window only gathers the choices.
#pragma once

#include "messaging/mail/EPostaPencereleri.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportHandler.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

class QAction;
class QWidget;

namespace nuvri {

// Which days a list prints.
enum class DevamTarafi { Isletme, Okul, Ikisi };

// What the window's boxes say for a run.
struct DevamListesiSecimi {
    DevamTarafi taraf = DevamTarafi::Okul;
    bool olanlar = true;        // "Devamsızlığı Olan Öğrencileri Göster"
    bool olmayanlar = false;    // "Devamsızlığı Olmayan Öğrencileri Göster"
    bool yarimGunler = false;   // "Yarım Günler Listede Çıksın"
    bool numaraSirasi = true;   // sorted by number, else by first name and surname
    QString isletmeIsareti;     // printed on workplace days without a code
    QString okulIsareti;        // printed on school days without a code
    QString tarih;              // "dd.mm.yyyy", after "Tarih   :"
};

// Whether a student with this day string (Null as empty) is listed: with only the first box the
// string must hold a code other than blanks and "0"; with only the second it must hold none;
// with both everyone passes; with neither the string, trimmed, must not be empty.
bool DevamFiltresindenGecer(const QString& gunler, bool olanlar, bool olmayanlar);

// The working month as the lists read it.
struct DevamListesiAyi {
    int yil = 0;
    int ay = 0;
    int gunSayisi = 0;
    QString takvim;  // the calendar's day letters; a day is a working day only when its letter is "0"
    bool calismaGunu(int gun) const;
    // The day's weekday from 1 Monday to 7 Sunday; 0 when the month has no such day.
    int haftaGunu(int gun) const;
};
// The working month of the context.
DevamListesiAyi CalismaAyi();

// The deduction switches of the school: which of R, S, İ count as excused days.
struct DevamDusumleri {
    bool rapor = false;
    bool sevk = false;
    bool izin = false;
};
DevamDusumleri OkulDusumleri();

struct DevamGunHucresi {
    QString metin;
    bool gri = false;  // a non-working day of the calendar
};
// A row of 31 day cells and its counts, in half days.
struct DevamGunSatiri {
    std::array<DevamGunHucresi, 31> gunler;
    int ozurluYarim = 0;
    int ozursuzYarim = 0;
    int toplamYarim = 0;
};

// A count of half days as printed: empty for 0, "2" or "2,5".
QString YarimGunSayisi(int yarimGun);

// The cells of a student in the list by workplace. `desen` is his 7-character weekday pattern
// ("0" a school day); non-working days are grey and empty; a code shows with X as D; a day
// without code shows the mark of its side. D and C count as unexcused, R, S, İ as excused when
// their switch is on, Y as half an unexcused day when half days are listed (else the cell is
// emptied); anything else shows uncounted.
DevamGunSatiri IsletmeListesiGunleri(const QString& gunler, const QString& desen, const DevamListesiAyi& ay,
                                     const DevamListesiSecimi& secim, const DevamDusumleri& dusumler);
// The cells of a student in the list of the month: the mark of the side on working days, then
// the code (X as D); every code but F, U, G and Y counts a day, Y half a day when half days
// are listed; nothing is shaded and only the total is kept.
DevamGunSatiri AyListesiGunleri(const QString& gunler, const QString& desen, const DevamListesiAyi& ay,
                                const DevamListesiSecimi& secim);

// "<school> ÖĞRENCİLERİNİN AYLIK İŞLETME|OKUL|TOPLU DEVAM-DEVAMSIZLIKLARINI BİLDİRME FORMU".
QString DevamListesiBasligi(DevamTarafi taraf);
// The legend of the codes, with the two marks when the workplace mark is set.
QString DevamListesiAciklamasi(const QString& isletmeIsareti, const QString& okulIsareti);

// --- the marks file --------------------------------------------------------------------------------

// DVM_BLD_ISARET.INI in the program folder: two plain lines, the workplace mark and the school
// mark.
QString DevamIsaretDosyasi();
struct DevamIsaretleri {
    QString isletme;
    QString okul;
};
// The marks, trimmed; a missing line gives an empty mark. A missing file is written at once
// with two empty lines (a failure to write it is ignored: the marks are empty then).
DevamIsaretleri DevamIsaretleriOku();
// Writes the two marks, trimmed, one a line. False when the file cannot be written.
bool DevamIsaretleriYaz(const DevamIsaretleri& isaretler);

// --- the list by workplace -------------------------------------------------------------------------

// A row of the workplace grid.
struct DevamIsletmesi {
    bool isaretli = false;
    QString ad;
    QString telefon;
    QString eposta;
    QString pdfYolu;
};

// The workplaces of the coordinator teacher ("first name surname" as the student rows hold it),
// each once, with the workplace record's phone and e-mail. Database errors reach the caller.
QList<DevamIsletmesi> OgretmenIsletmeleri(const QString& ogretmenAdSoyad);

// "<program folder>/e_mail/<name>DevamsizlikFormu.PDF": the name with its Turkish letters made
// plain and made safe for a file name, so the file always lies inside the folder. Empty when
// the name leaves nothing usable.
QString IsletmePdfYolu(const QString& isletmeAdi);
// "<program folder>/e_mail/devamsizlik_<NAME>.xls" for the preview's "Mail" tool; empty as above.
QString IsletmeExcelYolu(const QString& isletmeAdi);

// A student of the list by workplace.
struct IsletmeListesiOgrencisi {
    QString numara;
    QString adSoyad;
    QString sinif;
    int sira = 0;        // within his workplace, from 1
    QString gunler;      // the month's combined day string, 31 blanks without a row
    QString isletme;     // as the workplace grid holds it
    QString gunKodu;     // Ogr_IsletmeGunKodu
    QString koordinator;
};
// The students of the ticked workplaces with a name, workplace after workplace, who had not
// left the job before the month and pass the filter. Database errors reach the caller.
QList<IsletmeListesiOgrencisi> IsletmeListesiOgrencileri(const QList<DevamIsletmesi>& isletmeler,
                                                         const DevamListesiSecimi& secim);

class Act_OgrenciIsletmeDevamsizlik1 : public report::ReportHandler {
public:
    Act_OgrenciIsletmeDevamsizlik1(QList<IsletmeListesiOgrencisi> ogrenciler, DevamListesiSecimi secim);
    static QString raporAdi() { return QStringLiteral("Act_OgrenciIsletmeDevamsizlik1"); }
    static QString disaAktarmaAdi() { return QStringLiteral("OGRENCI_ISLETME_DEVAMSIZLIK"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    QVariant groupKey(report::Report& rapor, const report::Group& grup) override;
    // The "Mail" tool.
    void setUpPreview(report::Report& rapor, report::PreviewWindow& onizleme) override;
    bool previewToolClicked(report::Report& rapor, report::PreviewWindow& onizleme, int arac) override;

private:
    QList<IsletmeListesiOgrencisi> m_ogrenciler;
    DevamListesiSecimi m_secim;
    DevamListesiAyi m_ay;
    DevamDusumleri m_dusumler;
    QHash<QString, QString> m_desenler;  // work-day code -> weekday pattern
    int m_satir = -1;
    QAction* m_mail = nullptr;
};

// The pages of the workplace named in the page header of `sayfa`, in their order.
report::Document IsletmeninSayfalari(const report::Document& sayfalar, int sayfa);
// The "Mail" tool: the pages of the workplace of the page in view, as a workbook, to that
// workplace's address through the send-a-file window. Every failure is told and ends it.
void IsletmeSayfalariniGonder(const report::Document& sayfalar, int sayfa, QWidget* ust);

// The pages of the list by workplace over the students, without a preview.
report::Document IsletmeListesiSayfalari(const QList<IsletmeListesiOgrencisi>& ogrenciler,
                                         const DevamListesiSecimi& secim);

// The mailing run's outcome: the bulk mail window's rows (the files written in this run only)
// and what could not be written, with the reason.
struct IsletmePostaSonucu {
    QList<TopluEPostaSatiri> postalar;
    QStringList hatalar;
};
// One PDF per ticked workplace with an address: its earlier file is deleted, and a new one is
// written when at least one of its students passes the filter. The "e_mail" folder is made
// when missing (its failure ends the run).
IsletmePostaSonucu IsletmePdfleriniYaz(const QList<DevamIsletmesi>& isletmeler, const DevamListesiSecimi& secim);

// --- the list of the month ---------------------------------------------------------------------------

class Act_OgrenciIsletmeDevamsizlik2 : public report::ReportHandler {
public:
    explicit Act_OgrenciIsletmeDevamsizlik2(DevamListesiSecimi secim);
    static QString raporAdi() { return QStringLiteral("Act_OgrenciIsletmeDevamsizlik2"); }
    static QString disaAktarmaAdi() { return QStringLiteral("OGRENCI_ISLETME_DEVAMSIZLIK2"); }

    // Reads the month's rows; database errors reach the caller.
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    struct Satir {
        QString numara;
        QString adSoyad;
        QString sinif;
        QString gunler;
        QString desen;
    };
    DevamListesiSecimi m_secim;
    QList<Satir> m_satirlar;
    DevamListesiAyi m_ay;
    int m_satir = -1;
};

}  // namespace nuvri
