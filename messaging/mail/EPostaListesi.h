// email.lst in the data root: the recipients the tool-menu mail window remembers, one key
// per name in section "E-Mail", the address as its value.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace nuvri {

QString EPostaListesiDosyasi();

// The names: the text before the first "=" of every line that has one, in file order; none
// when the file does not exist.
QStringList EPostaListesiAdlari();

// The address remembered under the name; empty when there is none.
QString EPostaListesiAdresi(const QString& ad);

// Remembers the address under the name; nothing is written when either is empty.
void EPostaListesineYaz(const QString& ad, const QString& adres);

// What the send-a-file and tool-menu windows show when they start: the remembered names and
// the sender's address. When the account has no server name the settings window is shown
// once; `ayarVar` false means it is still missing and the window closes.
struct EPostaListeSonucu {
    QStringList adlar;
    QString gonderen;
    bool ayarVar = false;
};
EPostaListeSonucu EMail_Liste(QWidget* sahip);

} // namespace nuvri
