// The collector reports: a window that prints several reports runs each into a collector,
// which then shows all their pages in one preview. AR_BosListe gathers the pages;
// AR_BosListe_1 is the source of the empty pages put between other reports' pages.
#pragma once

#include "platform/report/Collector.h"

#include <QString>

class QWidget;

namespace nuvri {

// An empty collector, with the collectors' fixed margins for the pages it adds itself.
report::Collector AR_BosListe();
report::Collector AR_BosListe_1();

// The export name of the collectors' previews.
QString BosListeDosyaAdi();

// Hands the collector's pages to one preview shown modally over `ust` (the collector is
// empty afterwards) and returns the dialog's result. The preview has the collector's name,
// the fixed margins and the export name "Nuvri Liste"; its stop tool is the close tool at
// once, Esc closes it, and it stays maximised.
int AR_BosListeGoster(report::Collector& toplayici, QWidget* ust = nullptr);

}  // namespace nuvri
