// A small writer of Jet 4 (and Jet 3) database files, so that tests (and the benchmarks) can make
// the other programs' .mdb files they read: the header page with its masked region, an optional
// password and page encoding, the catalogue table, table definitions, data pages, long-value
// pages for memos and the usage maps. Written from the format description that comes with
// the reading library; only what the reader needs: no indexes, no free-space bookkeeping.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace nuvri::test {

// Column types, by the codes the file stores.
enum class JetTuru : unsigned char {
    EvetHayir = 0x01,
    Bayt = 0x02,
    Tamsayi = 0x03,
    Uzun = 0x04,
    Para = 0x05,
    Tek = 0x06,
    Cift = 0x07,
    TarihSaat = 0x08,
    Metin = 0x0A,
    Ole = 0x0B,
    Not = 0x0C,
};

struct JetSutunu {
    QString ad;
    JetTuru tur = JetTuru::Metin;
    int uzunluk = 50; // characters, text only
};

// Values: a null QVariant is Null. EvetHayir: bool; Bayt, Tamsayi, Uzun: integers; Para: a
// decimal text ("1234.5678", kept exactly) or a number; Tek: float; Cift: double; TarihSaat:
// QDate or QDateTime; Metin, Not: text; Ole: bytes.
struct JetTablosuYazimi {
    QString ad;
    std::vector<JetSutunu> sutunlar;
    std::vector<QVariantList> satirlar;
};

struct JetDosyaSecenekleri {
    QByteArray parola;               // written into the header's password field; nothing checks it
    quint32 sayfaAnahtari = 0;       // non-zero: every page but the first is RC4-encoded with it
    bool sikistirilmisMetin = false; // texts of one-byte characters in the compressed form
    bool sutunundanUzunMetin = false; // a text longer than its column is written as given
    bool eksiDegerBoyu = false;       // each table row's last variable value ends before it starts
    QByteArray katalogOzellikleri{}; // every table's properties in the catalogue (LvProp), as given
    bool jet3 = false;               // a Jet 3 file: pages of 2 KB, texts in Windows-1254
};

// The whole file.
QByteArray jet4Dosyasi(const std::vector<JetTablosuYazimi>& tablolar,
                       const JetDosyaSecenekleri& secenekler = {});
// Writes it (creating the folder); a failure fails the calling test.
void jet4DosyasiYaz(const QString& yol, const std::vector<JetTablosuYazimi>& tablolar,
                    const JetDosyaSecenekleri& secenekler = {});

// Days since 30 December 1899 with the time as the fraction, the file's form of a date.
double jetTarihi(const QDateTime& zaman);

} // namespace nuvri::test
