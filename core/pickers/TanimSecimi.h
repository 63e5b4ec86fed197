// The definition picker's data: which workplaces or coordinator teachers it lists under a
// letter, and the shared record through which a caller asks for a kind and reads the choice.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvri::db {
class Database;
}

namespace nuvri {

// The kinds a caller may ask for.
inline QString TanimTuruIsletme() { return QStringLiteral("İşletme"); }
inline QString TanimTuruOgretmen() { return QStringLiteral("Öğretmen"); }

// Input and result of the definition picker (the program's one instance is gTanimSecimi).
struct TanimSecimSonucu {
    bool Secildi = false;  // a row was chosen
    QString Tur;           // input: "İşletme" or "Öğretmen"
    QString Deger1;        // columns 1 to 3 of the chosen row
    QString Deger2;
    QString Deger3;

    // Forgets the choice; the kind stays.
    void secimiTemizle();
};

TanimSecimSonucu& gTanimSecimi();

// What a kind shows: the window caption, the grid's columns and their headings.
struct TanimTuruBilgisi {
    QString baslik;
    int kolonSayisi = 1;
    QStringList kolonBasliklari;
};

// Nothing for a text that is neither kind.
std::optional<TanimTuruBilgisi> TanimTuru(const QString& tur);

// The letter tabs in order; "*" stands for every name.
const QStringList& TanimSekmeleri();

// One grid row: the kind's columns, trimmed, Null as empty (a workplace fills only the first).
using TanimSatiri = QStringList;

// The rows of the kind whose name (the workplace name, or the teacher's first name) begins
// with `harf` ("*" for every row), in the kind's order. An unknown kind gives no row;
// database failures reach the caller as db::Error.
std::vector<TanimSatiri> TanimListesiOku(db::Database& yilDb, const QString& tur, const QString& harf);

}  // namespace nuvri
