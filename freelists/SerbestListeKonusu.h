// The subject of a free list window: everything that differs between the student, the
// coordinator teacher and the workplace list windows.
#pragma once

#include <QString>
#include <QStringList>

namespace nuvri::freelists {

enum class SerbestListeTuru { Ogrenci, Ogretmen, Isletme };

struct SerbestListeKonusu {
    SerbestListeTuru tur = SerbestListeTuru::Ogrenci;
    QString pencereAdi;
    QString baslik;
    int yardimKonusu = 0;
    QString tablo;          // the subject's table in the year database
    QString onek;           // field prefix
    QString dosyaAdi;       // definition file in the data root
    QString konuMetni;      // subject text stored in every definition row
    QStringList disaridaKalanlar;  // fields not offered
    bool ayrilanKutusu = false;    // the leaver check box (students)
    bool csvAktarim = false;       // CSV export (students), else a workbook
    bool excelHepAcik = false;     // "Excele Aktar" enabled from the start and never disabled

    static const SerbestListeKonusu& ogrenci();
    static const SerbestListeKonusu& ogretmen();
    static const SerbestListeKonusu& isletme();
};

}  // namespace nuvri::freelists
