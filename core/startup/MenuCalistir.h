// The main menu's dispatcher: picks the item's window from the menu table, looks up the
// logged-in user's rights for the item's caption and, when the entry right is granted,
// shows the window over the main window. Windows come from the window registry
// (PencereKaydi); an item whose window nobody registered cannot be used.
#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace nuvri {

// Item 31 starts the e-Okul transfer program on a page, item 55 checks the SGK helper kit
// (with its messages when asked) before its window; the subsystems that own these register
// the calls, as they register their windows.
void AktarimProgramiAcKaydet(std::function<void(const QString& sayfa)> ac);
void SigortaProgramiHazirlaKaydet(std::function<bool(bool mesajlariGoster)> hazirla);
// Forgets the registrations of this file (tests).
void MenuIslemleriniTemizle();

// The version the program names itself by to the maker's update service.
inline QString ProgramSurumu()
{
    return QStringLiteral("5.4.20");
}
// The main window's load hands its label `lbl_yeniversion` and ProgramSurumu() to the
// new-version notice, which the maintenance part registers; the notice must return at once
// and fill the label later. Without a registration the label stays empty.
void VersiyonEtiketiYazKaydet(std::function<void(QLabel* etiket, const QString& surum)> yaz);
void VersiyonEtiketiniYaz(QLabel* etiket, const QString& surum);
// The menu bar's "Versiyon Güncelle(INTERNET'ten)": the update question, which the maintenance
// part registers. The item is usable only once it is registered.
void GuncellemeSorusuKaydet(std::function<void()> sor);
bool GuncellemeSorusuKayitli();
void GuncellemeSorusunuSor();

// Whether the item has something to open now (its window, or its starter, is registered).
bool MenuKullanilabilir(int sira);

enum class MenuSonucu {
    Acildi,               // the window was shown (and, when modal, has closed again)
    YetkiYok,             // the entry right is missing: refused with a message
    Kullanilamaz,         // nothing is registered for the item
    VeritabaniAcilamadi,  // the rights could not be looked up: reported
    Durduruldu,           // item 55: the helper kit is not ready
};

// The dispatcher, for the item of that index. `anaForm` owns the window it shows.
MenuSonucu MenuCalistir(int sira, QWidget* anaForm);

// Shows a window made by a factory: modal windows run their own loop and are deleted when
// closed; a modeless one stays open, deleting itself when closed. The instance of a
// single-instance window (TekPencereKaydet) is only hidden, never deleted.
void MenuPenceresiniGoster(QWidget* pencere, bool modal);

}  // namespace nuvri
