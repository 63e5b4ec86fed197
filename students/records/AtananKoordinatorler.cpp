// The assigned coordinator teachers' list.
#include "students/records/AtananKoordinatorler.h"

#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciAlanlari.h"

namespace nuvri {

// Teachers are compared trimmed and case-sensitively, and the trimmed text is what gets appended.
// The comparison comes before the length test, so a short text that is already listed still brings
// the message.
bool KoordinatorEkle(QStringList& liste, const QString& ogretmen)
{
    const QString aranan = ogretmen.trimmed();
    for (const QString& satir : liste)
        if (satir.trimmed() == aranan) {
            ui::messageBox(QStringLiteral("Bu öğretmen zaten atanmış, lütfen farklı bir öğretmen seçiniz!"),
                           ui::Buttons::Ok, ui::Icon::Warning);
            return false;
        }
    if (aranan.size() <= 2)
        return false;
    liste.append(aranan);
    return true;
}

// The remaining rows are gathered in a new list and keep their spacing. Empty rows go even when
// the teacher is not found.
void KoordinatorCikar(QStringList& liste, const QString& ogretmen)
{
    const QString aranan = ogretmen.trimmed();
    QStringList kalan;
    for (const QString& satir : liste)
        if (!satir.trimmed().isEmpty() && satir.trimmed() != aranan)
            kalan.append(satir);
    liste = kalan;
}

QString KoordinatorIpucu(const QString& ogretmen, bool ekle)
{
    if (ogretmen.isEmpty())
        return ekle ? QStringLiteral("Lütfen eklemek için bir öğretmen seçin.")
                    : QStringLiteral("Lütfen silmek için bir öğretmen seçin.");
    return QStringLiteral("''") + ogretmen +
           (ekle ? QStringLiteral("'' adlı öğretmeni eklemek için tıklayın.")
                 : QStringLiteral("'' adlı öğretmeni silmek için tıklayın."));
}

// Rows are counted, empty ones included: two or more give the fixed text and disable the combo, a
// single non-empty row gives its own text, and no row or one empty row leaves koordinator unset.
PanelKapanisi KoordinatorPaneliKapanisi(const QStringList& liste)
{
    if (liste.size() >= 2)
        return {BirdenFazlaKoordinatorMetni(), true};
    if (liste.size() == 1 && !liste.first().isEmpty())
        return {liste.first(), false};
    return {};
}

}  // namespace nuvri
