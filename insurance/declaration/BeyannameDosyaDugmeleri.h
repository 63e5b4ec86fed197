// The declaration desk's file buttons: "E-Bildirge İçin XML (Eski)" and "(V2)" on every tab
// (tab "Tümü" writes every type whose grid has rows), "E-Beyanname XML Hazırla" with its frame
// "E_BEYANNAME XML OLUŞTURMA" (the MUHSGK XML or text file of the chosen grid) and
// "E-Beyanname Kurum Bilgileri" (the header-data window).
#pragma once

#include "insurance/declaration/MuhsgkYazici.h"
#include "insurance/declaration/SgkXmlYazici.h"

#include <QList>
#include <QStringList>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_SGK_XML_Olusturma;

// Enables and connects the buttons of the window, and adds the MUHSGK frame to it.
void BeyannameDosyaDugmeleriniBagla(Frm_SGK_XML_Olusturma& pencere);

// The rows of a student grid as the writers take them: 33 cells each, column 1 at index 0.
QList<QStringList> BeyannameIzgaraSatirlari(const grid::SpreadGrid& izgara);

// The e-Bildirge request of the tab (0 "Tümü", 1 to 6 a type) from the window's grids and
// controls; false when that tab's grid has no rows. `turKodu` gets the type code or "TUMU".
bool EBildirgeIstegiHazirla(const Frm_SGK_XML_Olusturma& pencere, int sekme, EBildirgeDuzeni duzen,
                            EBildirgeIstegi& istek, QString& turKodu);

// Tells the user a writer's outcome: the general error box first, then its messages in order.
void BeyannameSonucunuGoster(const BeyannameDosyaSonucu& sonuc);

// The buttons' actions on the chosen rows, under the hourglass: the file composed and checked,
// the refusal told or the save dialog shown, the file written and the outcome told.
BeyannameDosyaSonucu EBildirgeDosyasiYaz(const EBildirgeIstegi& istek, EBildirgeDuzeni duzen, const QString& turKodu);
// True when the file was written.
bool MuhsgkXmlDosyasiYaz(MuhsgkIstegi istek, int pencereYili, int pencereAyi);
bool MuhsgkTxtDosyasiYaz(MuhsgkIstegi istek, int islemAyi);

} // namespace nuvri
