// The monthly duty form window (Form 12): the coordinator teachers to tick, the sort options, and
// the options panel with the filled or empty form, the paper, the month and the approval names.
// The lists and layouts live in AylikGorevFormu; the window hands the ticks back before each run.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"
#include "coordination/dutyforms/AylikGorevFormu.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace nuvri {

class koordinator_ogretmen_aylik_form : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit koordinator_ogretmen_aylik_form(QWidget* parent = nullptr);

    AylikGorevListesi& liste() { return m_liste; }
    // "&Liste Al": the options panel, or the message when no teacher is ticked.
    void ListeAl();
    // "YAZDIR" (false) or "E-POSTA GÖNDER" (true).
    void Yazdir(bool eposta);
    // Sorts the teachers by column 2, 3 or 5 and the columns after it.
    void spread_sort(int kolon);
    // A click on the heading of column 1..9: ascending by it, then by column 1.
    void basligaGoreSirala(int kolon);

private:
    void ogretmenleriGoster();
    void oku();
    void sirala(const QList<int>& kolonlar);

    AylikGorevListesi m_liste;
    grid::SpreadGrid* m_ogretmenler = nullptr;  // v1
    QGroupBox* m_panel = nullptr;               // Frame3
    QRadioButton* m_dolu = nullptr;
    QRadioButton* m_bos = nullptr;
    QRadioButton* m_a4 = nullptr;
    QRadioButton* m_a5 = nullptr;
    QCheckBox* m_barkod = nullptr;
    QComboBox* m_ay = nullptr;
    QLineEdit* m_yardimci = nullptr;
    QLineEdit* m_tarih = nullptr;
    QDateEdit* m_tarih1 = nullptr;
    QDateEdit* m_tarih2 = nullptr;
};

}  // namespace nuvri
