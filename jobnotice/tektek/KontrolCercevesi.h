// The check frame of the embedded-browser notification windows (the one-by-one window and the
// older single window): for every student of a list it asks SGK's query page whether SGK holds
// an entry (or exit), paints the name green or red, copies the date and the document SGK shows,
// and prints the result as the check list. The windows hand it their rows and the way they
// open SGK's login page; the frame does the rest.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLabel;

namespace nuvri::grid {
class SpreadGrid;
}
namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri::tektek {

class KontrolCercevesi : public QGroupBox {
    Q_OBJECT
public:
    // `ad` names the frame as its window knows it; `kapatMetni` is the caption of the button
    // that hides it (Command4). Hidden until Ac.
    KontrolCercevesi(QWidget* parent, const QString& ad, const QString& kapatMetni);

    // The grid vaSpread1: 1 number, 2 and 3 first name and surname, 4 class, 5 and 6 field and
    // branch, 7 TC number, 8 the date SGK shows, 9 and 10 the document's date and number.
    grid::SpreadGrid* izgara() const { return m_izgara; }

    // "Kontrol İşlemi": the legend and the date heading of the kind, an empty grid, the frame
    // shown over the window.
    void Ac(bool giris);

    // "Kontrol İşlemini Başlat": the grid takes `satirlar` (ten cells each, in the grid's
    // columns). For each row `girisSayfasiAc` opens SGK's login page (false ends the check; it
    // has told the user why), then the query page is asked for the row's TC and its text kept in
    // HTML.ini of the data root. The name turns green when SGK shows a result line, red when
    // not; a line with its date fills columns 8 to 10. `satirSiniri` is how many lines of the
    // result page are read (0: as many as the query page's own reading). A query page that does
    // not load ends the check with the connection message.
    void Baslat(browser::WebBrowser& web, bool giris, const QList<QStringList>& satirlar,
                const std::function<bool()>& girisSayfasiAc, int satirSiniri = 0);

    // "Yazdır": the check list of the grid's rows under the two filter boxes; `islemTuru` is the
    // window's kind as the list reads it from gGirisCikisKontrolTuru.
    void Yazdir(const QString& islemTuru);

Q_SIGNALS:
    void baslatIstendi();  // CMD_BASLAT
    void yazdirIstendi();  // CMD_LISTE

private:
    grid::SpreadGrid* m_izgara = nullptr;
    QLabel* m_aciklama1 = nullptr;
    QLabel* m_aciklama2 = nullptr;
    QCheckBox* m_islemOlmayan = nullptr;
    QCheckBox* m_islemOlan = nullptr;
};

}  // namespace nuvri::tektek
