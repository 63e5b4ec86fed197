// Requests to the update mirrors, over https, http to this machine only, or the file scheme
// (a local folder laid out as a mirror: a readable file answers 200, a missing one 404). An
// address of any other scheme, or http to another machine, gets no answer at all.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace nuvri::eokul {

struct AynaCevabi {
    bool cevapVar = false;  // an answer arrived, whatever its status
    long durum = 0;
    QByteArray govde;
    QString hata;           // Turkish, when no answer arrived
    int hataKodu = 0;
};

struct AynaSureleri {
    std::chrono::seconds baglanma;  // name resolution and connection
    std::chrono::seconds durgunluk; // no byte moving for this long
    std::chrono::seconds toplam;
};

// Whether the address may be asked at all; the reason in `hata` when not.
bool AdresIzinli(const QString& adres, QString* hata = nullptr);

// GET with "Cache-Control: no-cache".
AynaCevabi AynaGetir(const QString& adres, const AynaSureleri& sureler);

// The size the mirror announces for the file (HEAD, status 200); 0 when none.
qint64 AynaBoyutu(const QString& adres);

// Downloads the file into `yol` (only a whole 200 answer replaces it). False with the Turkish
// reason in `hata`.
bool AynaIndir(const QString& adres, const QString& yol, QString* hata = nullptr);

}  // namespace nuvri::eokul
