// The main menu's dispatcher: picks the item's window from the menu table, looks up the
// logged-in user's rights for the item's caption and, when the entry right is granted,
// shows the window over the main window. Windows come from the window registry
// (PencereKaydi); an item whose window nobody registered cannot be used.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace nuvri {

// Item 31 starts the e-Okul transfer program on a page, item 55 checks the SGK helper kit
// (with its messages when asked) before its window; the subsystems that own these register
// the calls, as they register their windows.
void AktarimProgramiAcKaydet(std::function<void(const QString& sayfa)> ac);
void SigortaProgramiHazirlaKaydet(std::function<bool(bool mesajlariGoster)> hazirla);
// Forgets both registrations (tests).
void MenuIslemleriniTemizle();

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
