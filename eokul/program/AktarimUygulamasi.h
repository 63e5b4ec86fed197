// Our e-Okul transfer program, started by the main program's e-Okul items as UI.exe with its
// install folder, the start flag and the page ("--open=pageone" students and classes,
// "pagethree" workplace attendance, "pagefour" school attendance) as arguments, and the data
// root, school and school year in its environment (NUVRI_ROOT, NUVRI_OKUL_NO,
// NUVRI_DERS_YILI). It opens that school's year database, shows the e-Okul browser window
// (frmInternettenBilgiAlma, by its name in the window registry) and ends when the window
// closes. On an attendance page it goes on, after the window's first connection, straight
// into the attendance window in workplace or school mode.
//
// NUVRI_EOKUL_UI_KAYDI=<file> (tests): the window shows without connecting, what the program
// opened is appended to the file ("pencere", "okul", "Aktarim_Turu", "dugme" lines, or "hata"
// in place of a message box), and the program ends a moment later.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QWidget;

namespace nuvri::eokul {

enum class AktarimSayfasi {
    Ogrenci,             // "pageone": classes, students and photos
    IsletmeDevamsizligi, // "pagethree"
    OkulDevamsizligi,    // "pagefour"
};

struct AktarimBaslangici {
    QString veriKoku;
    QString okulNo;
    QString dersYili;
    AktarimSayfasi sayfa = AktarimSayfasi::Ogrenci;
    QString hata;  // Turkish; empty when the start can go on
};

// The start from the arguments (without the program's name) and the environment.
AktarimBaslangici BaslangicOku(const QStringList& argumanlar, const QProcessEnvironment& ortam);

// Makes the school and year the working context and opens their databases and settings as the
// main program does after its login. False with the reason in `hata` (nothing stays open).
bool YilVeritabaniniAc(const AktarimBaslangici& baslangic, QString* hata);

// Opens the e-Okul browser window by its registered name for the page: the class and student
// buttons for "pageone", the attendance buttons otherwise. With `baglan` the window loads the
// page map and connects at its first showing, and on an attendance page the attendance button
// of the page's mode is pressed once that is over. Nullptr when the window is not registered.
// The window deletes itself when it closes.
QWidget* BilgiAlmaPenceresiniAc(AktarimSayfasi sayfa, bool baglan = true);

// The button an attendance page presses ("cmdDevamsizlikIsletme", "cmdDevamsizlikBilgileri_Yeni";
// empty for "pageone").
QString DevamsizlikDugmesi(AktarimSayfasi sayfa);

// The whole program: the exit code (0 after the window closed, 2 when it could not start).
int AktarimProgramiCalistir(const QStringList& argumanlar, const QProcessEnvironment& ortam);

}  // namespace nuvri::eokul
