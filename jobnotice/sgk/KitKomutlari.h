// The helper kit's two command channels as bytes: the browser-automation channel
// (modernbw/command.json) and the query channel (modernkontrol/kontrolkomut.json, answers in
// sonuclar.json). Each writer here only composes the file's bytes; KitKanali puts them in
// place.
//
// Texts the kit reads in the system's code page are Windows-1254; the entry and exit commands
// are UTF-8 with a byte-order mark and no line end. Every value that is typed text is escaped
// for JSON (JsonKacis); digits, dates and codes are unchanged by it.
#pragma once

#include "jobnotice/sgk/SgkGirisBilgisi.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace nuvri::sigortakiti {

// Backslash and double quote escaped, CR LF and LF as \n, TAB as \t, a lone CR as \r and any
// other control character as \u00XX.
QString JsonKacis(const QString& metin);

// "{", two blanks and "komut": "open", "}", each line ended by CR LF (both channels).
QByteArray AcilisKomutu();
// The 18 bytes {"komut": "close"} (both channels).
QByteArray KapanisKomutu();
// The search command with the five login values, trimmed and escaped, one line ended by CR LF.
QByteArray AramaKomutu(const SgkGirisBilgisi& giris);

enum class SorguYonu { Giris, Cikis };
// {"komut":"tc_sorgula_giris","tc_list":["...",...]} and CR LF.
QByteArray TcSorguKomutu(SorguYonu yon, const QStringList& tcler);

// A row of the one-by-one window's list: column n is hucreler[n - 1].
struct TekTekListeSatiri {
    QStringList hucreler;
    QString hucre(int kolon) const { return hucreler.value(kolon - 1).trimmed(); }
};

// What the job-notification window adds to a command.
struct BildirimPencereDegerleri {
    QString meslekKodu;   // the occupation-code box
    QString csgbIsKolu;   // the business-line box, the whole text
    int islemAyi = 1;
    int islemYili = 2024;
};

// The insurance text of an insurance branch: 7 "7 - Çırak", 19 "19 - Stajyer", any other the
// complementary-training text.
QString SigortaTuruAciklamasi(const QString& kol);

QByteArray IseGirisKomutu(const TekTekListeSatiri& satir, const BildirimPencereDegerleri& pencere);
QByteArray IstenAyrilisKomutu(const TekTekListeSatiri& satir, const BildirimPencereDegerleri& pencere);

} // namespace nuvri::sigortakiti
