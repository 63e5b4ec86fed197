// "Öğrenci Nakil Kontrol İşlemleri": the students transferred into the school and out of it,
// side by side, each row painted by whether the school has a student record with its TC
// number; either list printed.
#pragma once

#include "students/bulk/NakilListeleri.h"

#include <QColor>
#include <QDialog>

class QLabel;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class frm_NakilGelenGiden : public QDialog {
    Q_OBJECT
public:
    explicit frm_NakilGelenGiden(QWidget* parent = nullptr);

    // The paint of a row whose TC number a student of this school holds, and of one it does not.
    static QColor kayitliRengi() { return QColor(200, 220, 255); }
    static QColor kayitsizRengi() { return QColor(255, 220, 220); }

    grid::SpreadGrid* spr_gelen() const { return m_gelen; }
    grid::SpreadGrid* spr_giden() const { return m_giden; }

    void NakilListeleriniDoldur();
    // "Nakil Gelen Liste" and "Nakil Giden Liste".
    void ListeYazdir(NakilYonu yon);

private:
    grid::SpreadGrid* m_gelen = nullptr;
    grid::SpreadGrid* m_giden = nullptr;
    QLabel* m_gelenSayisi = nullptr;
    QLabel* m_gidenSayisi = nullptr;
};

} // namespace nuvri
