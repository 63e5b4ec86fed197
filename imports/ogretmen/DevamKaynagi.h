// The teacher-attendance program as a source of vocational teachers: its program folder
// (recognised by Devam.exe), its teaching periods under Data, each period's Devam.mdb, and
// the remembered folders (path.ini). Its files are only read; the Jet reader needs no
// database password.
#pragma once

#include "imports/ogretmen/OgretmenAktarimi.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvri::ogretmen {

// path.ini in the data root: the file system root (in place of a drive), the program folder
// and its Data folder.
struct DevamAyari {
    QString surucu;
    QString klasor;
    QString veriKlasoru;
};

QString DevamAyarDosyasi();
// Nothing when the file is missing.
std::optional<DevamAyari> DevamAyariOku();
void DevamAyariYaz(const DevamAyari& ayar);

// P/Devam.exe (whatever its letter case) exists.
bool DevamProgramKlasoru(const QString& klasor);
// P/Data (whatever its letter case); empty when it is not a folder.
QString DevamVeriKlasoru(const QString& klasor);

struct DevamDonemi {
    QString ad;     // the last nine characters of the folder's path, as the list shows them
    QString klasor; // the folder itself
};

// The periods of a program folder: the subfolders of Data, in name order, whose path's last
// four characters read as a number above zero. Nothing without Devam.exe.
std::vector<DevamDonemi> DevamDonemleri(const QString& programKlasoru);
// The period's Devam.mdb; empty when it is missing.
QString DevamVeriTabani(const QString& donemKlasoru);
// "Bu döneme ait geçerli bir veri tabanı bulunamadı."
QString DevamVeriTabaniYokMesaji();

// The teachers whose trimmed OgretmenTip is "Meslek Öğretmeni", in table order, ticked, with
// the branch name of Sb_Brans for their branch code, else the code. Throws jet::JetHatasi.
std::vector<DevamOgretmenSatiri> DevamOgretmenleri(const QString& devamMdb);

} // namespace nuvri::ogretmen
