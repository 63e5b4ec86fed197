// The declaration desk's printed documents behind its buttons: the premium and service document
// and the premium list of every tab, and the missing-day form. The rows go through the desk's
// hidden print grids (SPR_LISTE, sprEksikGun) as the documents print them.
#pragma once

#include <QList>
#include <QStringList>

namespace nuvri {

class Frm_SGK_XML_Olusturma;

// Enables and wires "Aylık Prim ve Hizmet Belgesi" and "Sigorta Primleri Listesi" of every tab
// and "EK:8 - Eksik Gün Bildirim Formu".
void BeyannameCiktiDugmeleriniBagla(Frm_SGK_XML_Olusturma& pencere);

// The marked rows of the student grid of tab `sekme`, all columns, copied into SPR_LISTE.
QList<QStringList> IsaretlileriListeyeAktar(Frm_SGK_XML_Olusturma& pencere, int sekme);

// Tab 0 prints every type whose grid has rows (07, 42, 49, 50, 22, 43), a type tab its own type;
// all pages in one preview. Nothing happens when the tab's grid is empty.
void AylikPrimVeHizmetBelgesiYazdir(Frm_SGK_XML_Olusturma& pencere, int sekme);
// The premium list of the tab's marked students, shown when the tab's grid has rows.
void SigortaPrimleriListesiYazdir(Frm_SGK_XML_Olusturma& pencere, int sekme);
// The missing-day form of the marked students of all types with missing days and fewer than 30
// insured days.
void EksikGunFormuYazdir(Frm_SGK_XML_Olusturma& pencere);

} // namespace nuvri
