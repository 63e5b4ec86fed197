// Form 14, the statistics information form: the students in on-the-job training counted per
// workplace, field and branch, class level L2 to L4 and sex (the pivot), and the ticked
// workplaces with their students counted by kind and staff size (the two count rows). Logic
// without widgets; the windows and the layouts read what it gives. Database failures reach
// the caller as db::Error.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nuvri {

// Boys and girls of one pivot cell, printed "boys:girls".
struct CinsiyetSayisi {
    int erkek = 0;
    int kiz = 0;

    QString metin() const { return QStringLiteral("%1:%2").arg(erkek).arg(kiz); }
    // "boys:girls" read back; none for a text that is not two parts.
    static std::optional<CinsiyetSayisi> oku(const QString& metin);
    bool operator==(const CinsiyetSayisi&) const = default;
};

// True when the leaving date (ddmmyyyy) lies before `bugun`; any other length (empty, Null,
// a dotted date) means the student has not left. A student leaving today still counts.
bool IsdenAyrildi(const QVariant& ayrilisTarihi, const QDate& bugun);

// One row of the field/branch grid.
struct AlanDalCifti {
    QString alan; // trimmed
    QString dal;  // trimmed
    // The pair's text and the pivot's block key: field "/" branch.
    QString anahtar() const { return alan + QLatin1Char('/') + dal; }
};

// The rows of the workplace grid: every K_Adi of isletme_Bilgisi (trimmed) in name order.
QStringList Form14Isletmeleri();
// The distinct field/branch pairs of the students whose class level is above "L1", by field,
// then branch.
QList<AlanDalCifti> Form14AlanDallari();

// One row of the student grid: number, first name, surname, level, class, "field / branch",
// workplace.
using Form14Ogrencisi = QStringList;
// The students that count for the ticked workplaces and pairs: level above "L1", the stored
// workplace, field and branch equal to the trimmed texts, not left; workplace by workplace,
// pair by pair (each in grid order), by number when `numaraSirasi`, else as stored.
QList<Form14Ogrencisi> Form14Ogrencileri(const QStringList& isletmeler,
                                         const QList<AlanDalCifti>& ciftler, bool numaraSirasi,
                                         const QDate& bugun);

// The five counts of a count row: public under 20 staff, public 20 and over, private under 20,
// private 20 and over, total.
using Form14Sayisi = std::array<int, 5>;
struct Form14Sayilari {
    Form14Sayisi isletme{};
    Form14Sayisi ogrenci{};
};
// The count rows for the ticked workplaces: each workplace with a staff count counts once in
// its kind and size class, with every student recorded at it (any level, field or leaving
// date); one without staff (0 or empty) or not on record counts nowhere.
Form14Sayilari Form14SayilariniHesapla(const QStringList& isletmeler);

// The pivot: one row per ticked workplace on record, one block of three cells (L2, L3, L4)
// per distinct pair key, in the order the keys were first met.
struct Form14Pivotu {
    struct Satir {
        QString isletme;   // the trimmed name
        QString adres;     // the workplace's composed address
        QString sonSeviye; // the level last written ("L2", "L3" or "L4")
        // Three cells per block; none where the level has no class.
        QList<std::optional<CinsiyetSayisi>> hucreler;
    };
    QStringList anahtarlar;
    QList<Satir> satirlar;

    int blokSayisi() const { return static_cast<int>(anahtarlar.size()); }
};
// Builds the pivot for the ticked workplaces and pairs (both in grid order).
Form14Pivotu Form14PivotuOlustur(const QStringList& isletmeler, const QList<AlanDalCifti>& ciftler,
                                 const QDate& bugun);

// The distinct block keys of the ticked pairs: what the layout must hold.
int Form14BlokSayisi(const QList<AlanDalCifti>& ciftler);

} // namespace nuvri
