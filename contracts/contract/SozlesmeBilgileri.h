// What the contract window computes besides its pages: the wage owed to each listed student
// and its words, the social-rights text kept between openings, the parent's relationship box
// of the front page, and which pages a print puts out per student.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri::db {
class Recordset;
}

namespace nuvri {

// The monthly minimum wage of the list date's month (text "dd.mm.yyyy"): its position in the
// school year's month table (the first month when it is not there); 0 when the text is not
// 10 characters long.
double SozlesmeAsgariUcreti(const QString& listeTarihi);

// Columns 11 and 12 of a student row: the share of the minimum wage ("6.000,75") and its
// words (lira and kuruş up to 1,000,000, the whole amount above). A percentage that is not a
// number leaves both empty.
struct OgrenciUcreti {
    QString tutar;
    QString yazi;
};
OgrenciUcreti OgrenciyeOdenecekUcret(double asgariUcret, const QString& yuzde);

// The 14 cells of the student grid for the student the recordset stands on (tick "0"): number,
// names, age, class, an empty column, field and branch, workplace, an empty note, the wage of
// the given minimum wage and percentage with its words (both empty when the age is Null),
// parent, IBAN.
QStringList SozlesmeOgrenciHucreleri(const db::Recordset& rs, double asgariUcret,
                                     const QString& yuzde);

// SozlesmeSosyalHaklar.ini in the program folder, section "Sözleşme", key "Sosyal Haklar".
QString SosyalHaklarDosyasi();
// The stored text, whole; empty when the file or the key is missing.
QString SosyalHaklariOku();
// Stores the trimmed text, its line breaks as blanks (a settings line holds one line); true
// when written.
bool SosyalHaklariYaz(const QString& metin);

// The box ticked for the parent's relationship on the front page. A grandparent
// ("ANNEANNE", "BABAANNE", "BÜYÜK...") is neither the mother nor the father.
enum class VeliYakinligi { Anne, Baba, Diger };
VeliYakinligi VeliYakinligiBul(const QString& yakinlik);

// The options of a print.
enum class SozlesmeYuzu { OnVeArka, On, Arka };
enum class ArkaYuzBicimi { AltiSayfa, TekSayfa };
struct SozlesmeSecenekleri {
    SozlesmeYuzu yuz = SozlesmeYuzu::OnVeArka;
    ArkaYuzBicimi arka = ArkaYuzBicimi::AltiSayfa;
    bool bosSayfa = false; // a blank page after each student (front and back only)
    bool yazStaji = false; // the school registers summer internships
};

// One page of a student's set: a layout run for the student's row, a layout whose page is the
// same for every student (run once per print), or the blank page.
struct SozlesmeSayfasi {
    enum Tur { Ogrenci, Ortak, Bos };
    Tur tur;
    QString duzen;
    bool operator==(const SozlesmeSayfasi&) const = default;
};
// The pages of one student, in order.
QList<SozlesmeSayfasi> SozlesmeSayfaSirasi(const SozlesmeSecenekleri& secenekler);

} // namespace nuvri
