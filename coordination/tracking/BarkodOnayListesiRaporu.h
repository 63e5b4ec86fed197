// The printed follow-up list of one coordinator teacher (Act_BarkodOnayListesi): one line per
// form of the window's list, in the list's order, with the teacher and the chosen month and
// state in the page heading. Several teachers' lists are gathered into one collector.
#pragma once

#include "platform/report/Layout.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportHandler.h"

#include <QString>

#include <vector>

namespace nuvri {

// One line of the list as the window's grid shows it.
struct BarkodListeSatiri {
    QString belgeTuru;     // the form's name
    QString belgeTarihi;   // "dd.mm.yyyy" or empty
    QString isletme;
    QString barkod;
    bool geldi = false;
    QString teslimTarihi;  // "dd.mm.yyyy" or empty
};

class Act_BarkodOnayListesi : public report::ReportHandler {
public:
    // `altBaslik`: "( <month> Ayı <state> )"; `ogretmen`: first name and surname.
    Act_BarkodOnayListesi(QString altBaslik, QString ogretmen, std::vector<BarkodListeSatiri> satirlar);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    static QString DosyaAdiMetni() { return QStringLiteral("Görev Formları Onay Listesi"); }

private:
    QString m_altBaslik;
    QString m_ogretmen;
    std::vector<BarkodListeSatiri> m_satirlar;
    size_t m_sayac = 0;
};

// The layout, built into the program; throws report::LayoutError when it cannot be read.
report::Layout BarkodOnayListesiDuzeni();

// The heading's second line: "( " + month + " Ayı " + state + " )".
QString BarkodListesiAltBasligi(const QString& ay, const QString& durum);

// One teacher's pages.
report::Document BarkodOnayListesiSayfalari(const QString& altBaslik, const QString& ogretmen,
                                            const std::vector<BarkodListeSatiri>& satirlar);

}  // namespace nuvri
