// The list of a student's assigned coordinator teachers as the record window's panel edits
// it: adding, removing, the buttons' tool tips and what closing the panel shows in the
// coordinator combo. Stored by the student save (TblAtananKoord, OgrenciYaz).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri {

// "+ ekle": a teacher already listed is refused with a message; a text of two characters or
// less is ignored. True when the teacher was appended.
bool KoordinatorEkle(QStringList& liste, const QString& ogretmen);
// "- çıkar": every row of the teacher goes, and every empty row with them.
void KoordinatorCikar(QStringList& liste, const QString& ogretmen);

// The tool tips of "+ ekle" (ekle) and "- çıkar" for the chosen teacher.
QString KoordinatorIpucu(const QString& ogretmen, bool ekle);

// "Kapat": the text the coordinator combo takes (nothing when it keeps its own), and whether
// it is disabled because several teachers are assigned.
struct PanelKapanisi {
    std::optional<QString> koordinator;
    bool birdenFazla = false;
};
PanelKapanisi KoordinatorPaneliKapanisi(const QStringList& liste);

}  // namespace nuvri
