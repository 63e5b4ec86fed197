// The attendance window's work on e-Okul's pages through the shared browser object: choosing
// the institution, reading a class's workplace attendance day by day or its students' school
// absences (unexcused and excused) into the read list, and sending a send list's absences
// into e-Okul. Page addresses and element ids come from the page map.
//
// A class whose reading fails midway (e-Okul shows its error page, or a page lacks what it
// must hold) ends there: the rows read before stay in the list and the failure names the
// class, so the window can say which classes are incomplete.
#pragma once

#include "eokul/lise/LiseDevamsizlikOkuma.h"

#include <QList>
#include <QString>

#include <functional>

namespace nuvri::browser {
class clsEOkul;
}

namespace nuvri::eokul {

class EOkulSayfaHaritasi;
class clsEOkulUserFunctions;

// The text of e-Okul's error page.
inline QString EOkulHataSayfasiMetni()
{
    return QStringLiteral("İşlem Sırasında Bir Hata Oluştu");
}

// A row of the send list.
struct DevamGonderimSatiri {
    bool secili = false;
    QString tarih;       // dd.mm.yyyy
    QString tcKimlikNo;
    QString numara;
    QString sinif;       // class of this system
    QString adiSoyadi;
    QString sabah;
    QString ogle;
    QString adi;
    QString soyadi;
    bool kilitli = false;
    bool aktarildi = false;  // "Akt" = "1"
};

class LiseDevamsizlikSayfasi {
public:
    LiseDevamsizlikSayfasi(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita,
                           clsEOkulUserFunctions& islevler);

    QDate bas;
    QDate bit;
    bool isIsletme = false;
    // Progress text for the wait frame.
    std::function<void(const QString&)> ilerleme;

    // Opens the main page, the institution page and the attendance page of the mode; then
    // selects the institution (its shown text and option value) on the page when another is
    // selected there. False when a page could not be opened.
    bool KurumSec(const QString& kurumAdi, const QString& kurumDegeri);

    // The workplace attendance of the e-Okul class for every day of the range, appended to
    // the list. The failure that ended the class, or "" when it was read whole (a page that
    // cannot be opened ends the days without being a failure).
    QString IsletmeDevamsizliklariniOku(const QString& sinif, const QString& eokulSinif,
                                        QList<DevamOkunanSatir>& liste);

    // The school absences of the class's staged students of the institution, appended to the
    // list. The failure that ended the class, or "".
    QString OkulDevamsizliklariniOku(const QString& sinif, int kurumNo, const QString& kurumAdi,
                                     QList<DevamOkunanSatir>& liste);

    // Sends the ticked rows: the excused tab (`ozurlu`) per student, else the unexcused
    // absences grouped by date and class; `eokulSinifi` gives the e-Okul class of a class of
    // this system. Sent rows are unticked and marked. The failure that ended the sending, or "".
    QString Gonder(QList<DevamGonderimSatiri>& liste, bool ozurlu,
                   const std::function<QString(const QString&)>& eokulSinifi);

private:
    QString h(const char* anahtar) const;
    bool sayfadaDegilse(const char* anahtar);
    bool hataSayfasi() const;
    bool ogrenciDevamSayfasi(const QString& tc);
    void bekle();
    QString ozurluGonder(DevamGonderimSatiri& satir);
    bool ozursuzGrupKaydet(QList<DevamGonderimSatiri>& liste, const QList<int>& grup);

    browser::clsEOkul& m_eokul;
    const EOkulSayfaHaritasi& m_harita;
    clsEOkulUserFunctions& m_islevler;
};

}  // namespace nuvri::eokul
