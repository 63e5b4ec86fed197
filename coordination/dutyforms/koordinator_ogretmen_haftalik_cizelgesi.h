// The weekly duty form window: the teacher frame (teachers, date range, "HAZIRLA") and, over it,
// the list frame (the form lines, barcode, term and deputy boxes, print and mail). The lists and
// the layout live in HaftalikGorevFormu.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"
#include "coordination/dutyforms/HaftalikGorevFormu.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QStackedWidget;

namespace nuvri {

class koordinator_ogretmen_haftalik_cizelgesi : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit koordinator_ogretmen_haftalik_cizelgesi(QWidget* parent = nullptr);

    HaftalikGorevListesi& liste() { return m_liste; }
    // "HAZIRLA": the list of the ticked teachers, on the list frame.
    void LISTE_HAZIRLA();
    // "LİSTE AL" (false) or "E-POSTA GÖNDER" (true).
    void Yazdir(bool eposta);
    void cikis() { reject(); }

private:
    void oku();
    void listeyiGoster();

    HaftalikGorevListesi m_liste;
    QStackedWidget* m_cerceveler = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;  // SPR_OGRETMEN
    grid::SpreadGrid* m_satirlar = nullptr;     // v1
    QDateEdit* m_tarih1 = nullptr;
    QDateEdit* m_tarih2 = nullptr;
    QCheckBox* m_barkod = nullptr;
    QLineEdit* m_donem = nullptr;
    QLineEdit* m_yardimci = nullptr;
};

}  // namespace nuvri
