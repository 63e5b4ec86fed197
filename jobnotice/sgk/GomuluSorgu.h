// Asking SGK about one student in the embedded browser, as the read-back window and the check
// frame of the notification windows both do: the query page's answer, kept in HTML.ini. And the
// read-back window's reading of it: the result lines among the first lines of the page (the
// latest date winning) set beside the record's date and registration number, and the colour of
// the student's name that says what was found.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri::sigortakiti {

// Asks SGK's entry (giris) or exit query page about `tc` and returns the answer page's text,
// which is also kept in HTML.ini of the data root, where the clerk can look at it. Nothing when
// the query page did not load; the caller says so.
std::optional<QString> SorguSayfasiniKaydet(browser::WebBrowser& web, bool giris, const QString& tc);

enum class CevapRengi {
    Siyah,    // nothing new: the values equal the record's, or the line could not be read
    Mavi,     // a value the record does not have yet
    Kirmizi,  // a value that differs from the record's, or no answer at all
};

// The text colour of the name columns for each outcome.
QColor CevapRengiRengi(CevapRengi renk);

struct GomuluCevap {
    CevapRengi renk = CevapRengi::Siyah;
    bool okundu = false;  // the four values below were read
    QString sicilNo;      // characters 10 to 13 of the line, then 1 to 9
    QString tarih;
    QString evrakTarihi;
    QString evrakSayisi;
};

// The answer page's text against the record's date ("dd.mm.yyyy" or empty) and registration
// number. A differing date stays red whatever the registration number says.
GomuluCevap GomuluCevabiOku(const QString& sayfaMetni, int satirSiniri, const QString& kayitliTarih,
                            const QString& kayitliSicil);

// Lines of the answer page read: 28 for the entry query, 33 for the exit query.
int CevapSatirSiniri(bool giris);

}  // namespace nuvri::sigortakiti
